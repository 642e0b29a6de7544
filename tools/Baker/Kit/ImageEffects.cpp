/*
 * Derives effects such as blurs, outlines, shadows and bevels, leaving the source image unchanged.
 * Colour changes go pixel by pixel through recolored, while effects that spread or follow an edge
 * compute a Plane of single values and paint it. Those that reach outside the shape pad the image
 * first, then slide their layer underneath the picture.
 */
#include <cmath>

#include "Baker/Kit/Image.hpp"
#include "Baker/Kit/Plane.hpp"

namespace quenzy::baker {

namespace {

/// A blur fades out within this many sigmas.
constexpr double BLUR_REACH = 2.6;

std::uint32_t pack(Color color) {
    const double alpha = std::clamp(color.alpha, 0.0, 1.0);
    const auto byte = [&](double value) {
        // Colour is multiplied by alpha and clamped first, so no channel exceeds the alpha byte,
        // as premultiplied pixels require. Full red at alpha 0.5 stores 128 for both.
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
    };
    return byte(1) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

/// Gives each visible pixel the colour that `change(color, x, y)` returns.
Image recolored(Image image, const auto& change) {
    for (int y = 0; y < image.rows(); ++y) {
        for (int x = 0; x < image.columns(); ++x) {
            std::uint32_t& pixel = image.pixels()[y * image.columns() + x];
            // Skipping transparent pixels avoids dividing by zero, and means that `change` can't
            // make them visible.
            if (const double alpha = pixel >> 24; alpha > 0) {
                Color color{0, alpha / 255};
                // Dividing by alpha undoes the premultiplication: a red byte of 64 under alpha 128
                // is 0.5.
                color.red = (pixel >> 16 & 0xFF) / alpha;
                color.green = (pixel >> 8 & 0xFF) / alpha;
                color.blue = (pixel & 0xFF) / alpha;
                pixel = pack(change(color, x, y));
            }
        }
    }
    return image;
}

/// The height, in stage pixels, of the shape with a quarter-round edge.
Plane reliefOf(const Image& image, double width) {
    Plane relief(image);
    // Inverting first makes the distance run inwards from the edge. For a width of 3 the height is
    // 0 at the edge, 1.35 halfway in and a flat 1.8 from 3 onwards.
    relief.invert().measureDistance().map([radius = static_cast<float>(width)](float distance) {
        const float rest = 1 - std::min(distance / radius, 1.0F);
        return radius * 0.6F * (1 - rest * rest);
    });
    const double softness = 0.4 + width / 8;
    return relief.blur(softness, softness);
}

/// `slope` is the rise of the surface per pixel to the right and downwards.
Color lit(Color color, Point slope, const Bevel& bevel) {
    const double length = std::sqrt(slope.x * slope.x + slope.y * slope.y + 1);
    // Positive where the surface rises to the right and downwards, that is, on edges facing the
    // light at the upper left.
    const double facing = (0.5 * slope.x + 0.87 * slope.y) / length;
    if (facing < 0) {
        // Blue and green fade first, which keeps shaded gold and red warm rather than grey.
        const double shade = -facing * bevel.shade * 1.4;
        color.red *= 1 - shade * 0.85;
        color.green *= 1 - shade * 1.1;
        color.blue *= 1 - shade * 1.05;
        return color;
    }
    // The threshold of 0.9 confines the gleam to slopes near one angle, and the cube sharpens it.
    // On flat ground, facing is 0 and 0.83 stays below the threshold, so the colour is lightened
    // by 0.
    const double mirroring = std::max(0.0, 0.56 * facing + 0.83 / length - 0.9) * 10;
    return color.lighter(
        std::min(1.0, facing * bevel.light + mirroring * mirroring * mirroring * bevel.gleam));
}

}  // namespace

Image Image::shaded(Size size, const std::function<Color(Point)>& colorAt) {
    // The opaque fill is needed because recolored passes over transparent pixels. Points are pixel
    // centres: columns 0 and 1 ask for x 0.25 and 0.75.
    return recolored(Image(size, 0x000000), [&](Color, int x, int y) {
        return colorAt(Point{x + 0.5, y + 0.5} * (1.0 / DENSITY));
    });
}

Image Image::blurred(double across, double down) const {
    using enum Plane::Channel;
    Image image(size());
    // The channels can be blurred separately because they are premultiplied: transparent pixels
    // add no colour of their own, so no dark fringe appears.
    for (const Plane::Channel channel : {Blue, Green, Red, Alpha}) {
        Plane(*this, channel).blur(across, down).store(image, channel);
    }
    return image;
}

Image Image::silhouette(const Paint& paint) const {
    // The paint is laid over the whole image before masking, so a gradient spans the image's box
    // and not just the visible shape.
    Image image(size(), paint);
    image.mask(*this);
    return image;
}

Image Image::tinted(const Paint& paint) const {
    return Image(*this).fill(paint, Blend::Atop);
}

Image Image::toned(const Tone& tone) const {
    const Point turn = polar(tone.saturation, tone.hue);
    // Contrast pivots about 0.5 before brightness scales the result: 0.7 at contrast 2 becomes
    // 0.9. Values out of range are clamped later, by pack.
    const auto level = [&](double value) { return ((value - 0.5) * tone.contrast + 0.5) * tone.brightness; };
    return recolored(*this, [&](Color color, int, int) {
        // Hue and saturation are the angle and the length of (I, Q) in the YIQ colour space.
        const double luma = 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
        const double i0 = 0.596 * color.red - 0.274 * color.green - 0.322 * color.blue;
        const double q0 = 0.211 * color.red - 0.523 * color.green + 0.312 * color.blue;
        // Turns and scales (I, Q) in one step and leaves luma alone. Hue 0 with saturation 1
        // changes nothing; saturation 0 leaves grey.
        const double i = i0 * turn.x + q0 * turn.y;
        const double q = q0 * turn.x - i0 * turn.y;
        color.red = level(luma + 0.956 * i + 0.621 * q);
        color.green = level(luma - 0.272 * i - 0.647 * q);
        color.blue = level(luma - 1.106 * i + 1.703 * q);
        return color;
    });
}

Image Image::outlined(double width, const Paint& paint) const {
    Image image = padded(width);
    Plane rim(image);
    // A ramp one pixel wide smooths the outer edge: at width 3, distance 3 maps to 1 and distance
    // 3.5 to 0.
    rim.measureDistance().map(
        [reach = static_cast<float>(width)](float distance) { return (reach - distance) * DENSITY + 1; });
    return image.paste(rim.painted(paint), {}, Blend::Under);
}

Image Image::shadowed(const Shadow& shadow) const {
    Image image =
        padded(shadow.blur * BLUR_REACH + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)));
    return image.paste(Plane(image).blur(shadow.blur, shadow.blur).painted(shadow.color), shadow.offset,
                       Blend::Under);
}

Image Image::innerShadowed(const Shadow& shadow) const {
    // The extra room holds the inverted, opaque surroundings. Without it, a shape touching the
    // image's border would get no shade there, and the shifted layer would leave a side uncovered.
    const Image roomy =
        padded(1 + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)) + shadow.blur);
    const Image shade = Plane(roomy).invert().blur(shadow.blur, shadow.blur).painted(shadow.color);
    return Image(*this).draw(shade, centre() + shadow.offset, {.blend = Blend::Atop});
}

Image Image::glowing(double radius, Color color, double strength) const {
    Image image = padded(radius * BLUR_REACH);
    Plane halo(image);
    // A gain above 1 strengthens the faded rim of the blur: 0.5 at the default strength becomes
    // 0.75.
    halo.blur(radius, radius).map([gain = static_cast<float>(strength)](float value) {
        return value * gain;
    });
    return image.paste(halo.painted(color), {}, Blend::Under);
}

Image Image::beveled(const Bevel& bevel) const {
    // One stage pixel of padding gives border pixels neighbours to compare with; the added DENSITY
    // below makes up for the shift.
    const Plane relief = reliefOf(padded(1), bevel.width);
    return recolored(*this, [&](Color color, int column, int row) {
        const int x = column + DENSITY;
        const int y = row + DENSITY;
        const Point rise{relief.at(x + 1, y) - relief.at(x - 1, y),
                         relief.at(x, y + 1) - relief.at(x, y - 1)};
        // The differences span two pixels, so this factor turns them into a rise per stage pixel.
        return lit(color, rise * (DENSITY / 2.0), bevel);
    });
}

Image Image::extruded(Point depth, const Paint& paint) const {
    const double reach = std::max(std::abs(depth.x), std::abs(depth.y));
    Image image = padded(reach);
    const Image wall = silhouette(paint);
    // Copies lie at most one pixel apart, so the wall has no gaps: a depth of 3 takes six steps of
    // 0.5. With no depth the loop doesn't run, so nothing is divided by zero.
    const int steps = static_cast<int>(std::ceil(reach * DENSITY));
    for (int step = 1; step <= steps; ++step) {
        image.draw(wall, image.centre() + depth * (1.0 * step / steps), {.blend = Blend::Under});
    }
    return image;
}

}  // namespace quenzy::baker
