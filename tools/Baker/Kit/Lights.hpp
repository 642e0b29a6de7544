#pragma once

#include "Baker/Kit/Image.hpp"
#include "Baker/Kit/Palette.hpp"

/// Light and atmosphere, drawn straight onto an image.
namespace quenzy::baker {

/// A soft pool of light that fades out at the edge of the box or at the radius.
void glow(Image& image, Box box, Color color, Blend blend = Blend::Over);
void glow(Image& image, Point centre, double radius, Color color, Blend blend = Blend::Over);

struct Rays {
    Color color{0xFFFFFF, 0.14};
    int count = 24;
    double radius = 700;
    /// Degrees; one full step, 360 / count, looks the same again.
    double rotation = 0;
    /// The lit share of each step.
    double width = 0.5;
    Blend blend = Blend::Over;
};

/// A sunburst that fades towards its radius.
void rays(Image& image, Point centre, const Rays& style = {});

/// A four-pointed glint with a halo.
void sparkle(Image& image, Point centre, double radius, Color color = 0xFFF2B8, double rotation = 0);

/// A lamp in a brass socket; `brightness` runs from 0 to 1.
void bulb(Image& image, Point centre, double radius, Color color = WARM_LIGHT, double brightness = 1);

/// Things strewn over an area, the same way for the same seed.
struct Scatter {
    int count = 30;
    double smallest = 2;
    double largest = 8;
    Color color = WHITE;
    unsigned seed = 1;
};

/// Out-of-focus discs of light.
void bokeh(Image& image, Box area, const Scatter& scatter);
void sparkles(Image& image, Box area, const Scatter& scatter);
/// Sharp dots of varying brightness: stars, snow, dust.
void specks(Image& image, Box area, const Scatter& scatter);

/// Darkens towards the corners, wherever there is something.
void vignette(Image& image, double strength = 0.6, Color color = BLACK);

/// The image with a slanted band of light on it; `progress` from 0 to 1 carries the band right across.
Image shined(const Image& image, double progress, double strength = 0.75);

/// Cloudy noise in the colour's alpha, with blotches of about the size of `grain`: mist, stone, paper, wood.
Image clouds(Size size, Size grain, Color color, unsigned seed = 1);

}  // namespace quenzy::baker
