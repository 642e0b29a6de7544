/*
 * Paints light effects by laying gradient fills and small paths over one another on the given
 * image, so the order of the fills within a function decides what covers what. The scattered
 * effects share strew(), which picks place, size and strength and hands them to a callback that
 * draws one item. Sparkles and bulbs build on glow(). shined() and clouds() return a new image
 * instead, and clouds() sums several layers of noiseAt().
 */
#include "Baker/Kit/Lights.hpp"

#include "Baker/Kit/Chance.hpp"

namespace quenzy::baker {

namespace {

// The control points lie at a tenth of the radius, halfway between two tips, which pulls the sides
// inwards into thin spikes. Tip 4 ends at rotation + 360, back on the starting point.
Path glint(Point centre, double radius, double rotation) {
    Path path;
    path.moveTo(centre + polar(radius, rotation));
    for (int tip = 1; tip <= 4; ++tip) {
        path.quadTo(centre + polar(radius * 0.1, rotation + 90 * tip - 45),
                    centre + polar(radius, rotation + 90 * tip));
    }
    return path.close();
}

// One generator serves place, size and strength in that order; an extra draw or another order
// changes the pictures that existing seeds give. With sizes from 2 to 8, a draw of 0.5 gives a
// radius of 2 + 6 * 0.25 = 3.5.
void strew(Box area, const Scatter& scatter, const std::function<void(Point, double, Color)>& put) {
    Chance chance(scatter.seed);
    for (int index = 0; index < scatter.count; ++index) {
        const Point at = chance.within(area);
        // Squared, so that most are small.
        const double radius = std::lerp(scatter.smallest, scatter.largest, std::pow(chance.between(0, 1), 2));
        put(at, radius, scatter.color.faded(chance.between(0.35, 1)));
    }
}

/// Smooth noise from 0 to 1 with one random value per whole coordinate.
double noiseAt(Point point, std::uint64_t seed) {
    // Coordinates must not be negative: the casts cut off the fraction and the result is unsigned.
    const auto column = static_cast<std::uint64_t>(point.x);
    const auto row = static_cast<std::uint64_t>(point.y);
    const auto corner = [&](int dx, int dy) {
        // Row and column have 20 bits each below the seed, so corners get distinct keys while both
        // stay under 2^20. Neighbouring cells derive the same value for a shared corner, which
        // keeps the noise continuous.
        return Chance(seed << 40 ^ (row + dy) << 20 ^ (column + dx)).between(0, 1);
    };
    // Flat at 0 and 1, so that no creases show along the cell borders; 0.25 becomes about 0.156.
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    const double across = eased(point.x - static_cast<double>(column));
    const double upper = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * across;
    const double lower = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * across;
    return upper + (lower - upper) * eased(point.y - static_cast<double>(row));
}

}  // namespace

void glow(Image& image, Box box, Color color, Blend blend) {
    const Paint falloff = Paint::radial({{0, color},
                                         {0.2, color.faded(0.82)},
                                         {0.45, color.faded(0.4)},
                                         {0.7, color.faded(0.12)},
                                         {0.87, color.faded(0.025)},
                                         {1, color.faded(0)}});
    image.fill(box, falloff, blend);
}

void glow(Image& image, Point centre, double radius, Color color, Blend blend) {
    // The gradient's default radius is half the box, hence a box of twice the radius.
    glow(image, Box::around(centre, {2 * radius, 2 * radius}), color, blend);
}

void rays(Image& image, Point centre, const Rays& style) {
    const double step = 360.0 / style.count;
    // The two corners pin the gradient to the full circle, whatever the rotation.
    const Point corner{style.radius, style.radius};
    Path fan;
    fan.moveTo(centre - corner).moveTo(centre + corner);
    for (int ray = 0; ray < style.count; ++ray) {
        // The -90 makes the first ray point up. With 24 rays of width 0.5 a step is 15 degrees,
        // and a ray reaches 3.75 degrees to either side of its middle.
        const double middle = style.rotation - 90 + ray * step;
        const double half = step * style.width / 2;
        // An arc built on its own starts with a move, so each ray is a separate wedge and not
        // joined to the one before.
        fan.add(Path::arc(centre, style.radius, middle - half, middle + half)).lineTo(centre).close();
    }
    image.fill(fan,
               Paint::radial({{0, style.color}, {0.4, style.color.faded(0.7)}, {1, style.color.faded(0)}}),
               style.blend);
}

void sparkle(Image& image, Point centre, double radius, Color color, double rotation) {
    const Color core = color.lighter(0.85);
    glow(image, centre, radius * 0.9, color.faded(0.75));
    // The half-size diagonal glint goes under the main one, so the long tips stay unbroken.
    image.fill(glint(centre, radius * 0.5, rotation + 45), core.faded(0.7));
    image.fill(glint(centre, radius, rotation), core);
}

void bulb(Image& image, Point centre, double radius, Color color, double brightness) {
    // For a radius of 10 this shadow has a radius of 14.2 and sits 2 lower, so it shows below the
    // gold ring, which ends at 13, but not above it.
    image.fill(Path::circle(centre + Point{0, radius * 0.2}, radius * 1.42), BLACK.faded(0.35));
    image.fill(Path::circle(centre, radius * 1.3), GOLD).fill(Path::circle(centre, radius * 1.06), 0x5A2A04);
    const Color dull = color.darker(0.5);
    // Each stop is mixed from dull to lit glass: at brightness 0 the lamp is off and the glow
    // below has no alpha, at 1 the centre is pure white.
    const Paint glass = Paint::radial({{0, dull.mixed(WHITE, brightness)},
                                       {0.5, dull.mixed(color.lighter(0.75), brightness)},
                                       {1, dull.darker(0.3).mixed(color, brightness)}});
    image.fill(Path::circle(centre, radius), glass);
    glow(image, centre, radius * 3.6, color.faded(0.62 * brightness), Blend::Screen);
    image.fill(Path::circle(centre - Point{radius, radius} * 0.35, radius * 0.22), WHITE.faded(0.8));
}

void bokeh(Image& image, Box area, const Scatter& scatter) {
    strew(area, scatter, [&](Point at, double radius, Color color) {
        const Paint disc = Paint::radial({{0, color.faded(0.75)}, {0.75, color}, {1, color.faded(0)}});
        image.fill(Path::circle(at, radius), disc, Blend::Screen);
    });
}

void sparkles(Image& image, Box area, const Scatter& scatter) {
    strew(area, scatter, [&](Point at, double radius, Color color) { sparkle(image, at, radius, color); });
}

void specks(Image& image, Box area, const Scatter& scatter) {
    strew(area, scatter,
          [&](Point at, double radius, Color color) { image.fill(Path::circle(at, radius), color); });
}

void vignette(Image& image, double strength, Color color) {
    // The corners lie 0.707 from the centre, just inside the radius of 0.72, so they get nearly
    // full strength.
    const Paint shade = Paint::radial(
        {{0.4, color.faded(0)}, {0.7, color.faded(strength * 0.35)}, {1, color.faded(strength)}}, {0.5, 0.5},
        0.72);
    image.fill(shade, Blend::Atop);
}

Image shined(const Image& image, double progress, double strength) {
    const Point direction{0.5, 0.25};
    // A corner lies at most 1.2 lengths of `direction` from the centre, measured along it, and the
    // band reaches 0.5 to either side of its middle. So 1.7 is just enough to have it outside the
    // image at both ends.
    const Point middle = Point{0.5, 0.5} + direction * std::lerp(-1.7, 1.7, progress);
    const Color clear = WHITE.faded(0);
    return image.tinted(Paint::linear(middle - direction * 0.5, middle + direction * 0.5,
                                      {{0, clear},
                                       {0.4, WHITE.faded(strength)},
                                       {0.55, WHITE.faded(strength)},
                                       {0.66, clear},
                                       {0.76, WHITE.faded(strength * 0.6)},
                                       {0.88, clear}}));
}

Image clouds(Size size, Size grain, Color color, unsigned seed) {
    constexpr int OCTAVES = 4;
    // Noise has no edges to keep sharp, so it is computed at a lower resolution.
    const double step = std::clamp(std::min(grain.width, grain.height) / 8, 1.0, 4.0);
    const Image coarse = Image::shaded({size.width / step, size.height / step}, [&](Point point) {
        double sum = 0;
        for (int octave = 0; octave < OCTAVES; ++octave) {
            // Turns coarse points back into full-size pixels. For a grain of 32 the last octave
            // has cells of 4 pixels and the step is 4 too, so each cell gets one sample.
            const double frequency = step * (1 << octave);
            const Point at{point.x * frequency / grain.width, point.y * frequency / grain.height};
            // Four octaves add up to at most 0.9375 either way, hence the clamp below. Seed 1 uses
            // noise seeds 4 to 7 and seed 2 uses 8 to 11, so no layer is shared.
            sum += (noiseAt(at, seed * OCTAVES + octave) - 0.5) / (1 << octave);
        }
        return color.faded(std::clamp(0.5 + sum, 0.0, 1.0));
    });
    return coarse.resized(size);
}

}  // namespace quenzy::baker
