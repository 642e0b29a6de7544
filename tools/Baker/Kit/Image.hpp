#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Baker/Kit/Paint.hpp"
#include "Baker/Kit/Path.hpp"

namespace quenzy::baker {

enum class Blend {
    Over,
    Under,
    /// Over, but only where there is something already.
    Atop,
    /// Light: sums the colours.
    Add,
    Screen,
    Multiply,
    Overlay,
    /// Cuts the shape out.
    Erase,
};

/// How one image is laid on another.
struct Placement {
    double scale = 1;
    /// Further factors across and down, for squash and stretch; a negative one flips.
    Point stretch{1, 1};
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    /// The point of the image, in fractions of its size, that lands on the target and that it turns about.
    Point anchor{0.5, 0.5};
    Blend blend = Blend::Over;
};

struct Shadow {
    double blur = 2.5;
    Point offset{0, 3};
    Color color{0x000000, 0.55};
};

/// A rounded edge, lit from the upper left.
struct Bevel {
    double width = 3;
    double light = 0.7;
    double shade = 0.45;
    /// Strength of the sharp highlight.
    double gleam = 0.5;
};

struct Tone {
    /// Degrees round the colour wheel.
    double hue = 0;
    double saturation = 1;
    double brightness = 1;
    double contrast = 1;
};

/// A picture to draw on and with, measured in stage pixels and held at twice that resolution.
class Image {
public:
    static constexpr int DENSITY = 2;

    Image() = default;
    /// Sizes are rounded up to whole stage pixels.
    explicit Image(Size size, const Paint& paint = {});
    Image(Number auto width, Number auto height, const Paint& paint = {})
        : Image(Size{width, height}, paint) {}
    /// Just the filled path, cut to its bounds.
    static Image of(const Path& path, const Paint& paint);
    /// Asks for the colour of every point.
    static Image shaded(Size size, const std::function<Color(Point)>& colorAt);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Box box() const { return {0, 0, width_, height_}; }
    Point centre() const { return box().centre(); }
    bool empty() const { return pixels_.empty(); }

    // Drawing changes this image.
    Image& fill(const Paint& paint, Blend blend = Blend::Over);
    Image& fill(const Path& path, const Paint& paint, Blend blend = Blend::Over);
    Image& stroke(const Path& path, const Paint& paint, double width, Blend blend = Blend::Over);
    /// Centres `image` on `at`, unless the placement has another anchor.
    Image& draw(const Image& image, Point at, const Placement& placement = {});
    Image& paste(const Image& image, Point topLeft = {}, Blend blend = Blend::Over);
    Image& erase(const Path& path);
    /// Keeps only what lies inside the path.
    Image& clip(const Path& path);
    /// Keeps each point as far as the mask, laid over the whole image, is opaque there.
    Image& mask(const Paint& paint);
    Image& mask(const Image& image);

    // The rest return new images. Those that need room grow equally on all sides, so the centre stays.
    [[nodiscard]] Image cropped(Box box) const;
    [[nodiscard]] Image padded(double margin) const;
    /// Without its transparent border.
    [[nodiscard]] Image trimmed() const;
    [[nodiscard]] Image resized(Size size) const;
    [[nodiscard]] Image scaled(double factor) const;
    /// As large as fits, keeping its proportions.
    [[nodiscard]] Image fitted(Size size) const;
    [[nodiscard]] Image rotated(double degrees) const;
    [[nodiscard]] Image flipped() const;

    /// Keeps its size; pad it first if the blur needs room.
    [[nodiscard]] Image blurred(double sigma) const { return blurred(sigma, sigma); }
    [[nodiscard]] Image blurred(double across, double down) const;
    /// Its shape, in one paint.
    [[nodiscard]] Image silhouette(const Paint& paint) const;
    /// With the paint washed over its shape.
    [[nodiscard]] Image tinted(const Paint& paint) const;
    [[nodiscard]] Image toned(const Tone& tone) const;
    [[nodiscard]] Image outlined(double width, const Paint& paint) const;
    [[nodiscard]] Image shadowed(const Shadow& shadow = {}) const;
    /// Shaded along the inside of its edge, as if sunk in; a light colour gives a rim light.
    [[nodiscard]] Image innerShadowed(const Shadow& shadow = {}) const;
    [[nodiscard]] Image glowing(double radius, Color color, double strength = 1.5) const;
    [[nodiscard]] Image beveled(const Bevel& bevel = {}) const;
    /// With a side wall of this depth below it.
    [[nodiscard]] Image extruded(Point depth, const Paint& paint) const;

    /// The bytes of a PNG file with one pixel per stage pixel.
    std::string png() const;

    /// Premultiplied ARGB, row by row, at `DENSITY`.
    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    int columns() const { return width_ * DENSITY; }
    int rows() const { return height_ * DENSITY; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace quenzy::baker
