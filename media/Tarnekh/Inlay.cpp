/*
 * Builds images of jewellery by stacking parts, where a later part covers what lies under it. A
 * caller makes an Inlay, chains drawing calls that return the same object, and takes the picture
 * with finished(). Paths come in units; placed() turns them into pixels with scale_ and origin_,
 * the state that within() changes for what follows. Parts with a raised edge are painted on a
 * layer of their own and go through lay(), while flat() and line() paint straight onto image_. The
 * free functions shape paths and compose the friezes, the winged sun and the lettering.
 */
#include "Tarnekh/Inlay.hpp"

namespace quenzy::baker::temple {

namespace {

constexpr double MARGIN = 10;
constexpr double SEAM = 0.9;
constexpr std::array STONES{LAPIS_STONE, TURQUOISE, CARNELIAN};

// A quadratic Bézier curve from (0, 0) with elbow as its control point; the start adds nothing, so
// its term is left out. Half way along, it gives half of elbow plus a quarter of tip.
Point along(const Wing& wing, double share) {
    return wing.elbow * (2 * share * (1 - share)) + wing.tip * (share * share);
}

Path feather(double length, double width) {
    Path path;
    path.moveTo({0, -width * 0.36}).lineTo({length - width, -width / 2});
    path.quadTo({length, -width / 2}, {length, 0}).quadTo({length, width / 2}, {length - width, width / 2});
    return path.lineTo({0, width * 0.36}).close();
}

}  // namespace

Inlay::Inlay(Size units, double scale) : image_(units.width * scale, units.height * scale), scale_(scale) {}

// For a size of 200 the scale is 2, the image is 240 pixels square and origin_ lands at (20, 20),
// which is MARGIN in pixels.
Inlay::Inlay(double size) : Inlay({100 + 2 * MARGIN, 100 + 2 * MARGIN}, size / 100) {
    origin_ = image_.centre() - Point{size, size} * 0.5;
}

Inlay& Inlay::part(const Path& shape, const Paint& paint, double bevel) {
    return lay(Image(image_.size()).fill(placed(shape), paint), shape, bevel);
}

// The dark line is SEAM wider than the wire on both sides, 3.1 units against 1.3, so 0.9 of it
// still shows once the wire is drawn over the edge.
Inlay& Inlay::stone(const Path& shape, const Paint& paint, double wire) {
    return line(shape, INK, wire + 2 * SEAM).part(shape, paint, 2.4).line(shape, WIRE, wire);
}

Inlay& Inlay::striped(const Path& shape, const Path& lines, double width) {
    Image lapis(image_.size());
    lapis.stroke(placed(lines), BLACK, width * scale_);
    Image layer(image_.size());
    // Atop keeps the lapis to where the gold already is, so lines may run past the shape.
    layer.fill(placed(shape), SOFT_GOLD).paste(lapis.silhouette(LAPIS_STONE), {}, Blend::Atop);
    return lay(layer, shape, 2.6);
}

Inlay& Inlay::collar(const Path& shape, Point centre, double radius, double rowWidth) {
    Image layer(image_.size());
    // Full discs go down from the outermost inwards, and each smaller one leaves a ring of the
    // last in view. A radius of 30 with rows of 5 gives discs of 30, 25, 20, 15 and 10. rowWidth
    // must be above zero, or the loop would not end.
    for (std::size_t row = 0; radius > rowWidth; ++row, radius -= rowWidth) {
        const Path ring = placed(Path::circle(centre, radius));
        layer.fill(ring, STONES.at(row % STONES.size()).stops()[1].color);
        // Dividing by the radius keeps the beads about 4 units long along the ring, whatever its
        // size.
        for (double angle = 0; angle < 360; angle += 230 / radius) {
            const Path gap = Path::polyline({centre, centre + polar(radius, angle)});
            layer.stroke(placed(gap), INK.faded(0.45), 0.5 * scale_);
        }
        layer.stroke(ring, WIRE, rowWidth * 0.32 * scale_);
    }
    layer.stroke(placed(shape), WIRE, 2 * scale_).clip(placed(shape));
    return lay(layer, shape, 1.6);
}

Inlay& Inlay::wing(const Wing& wing, Point root, double side) {
    const auto mounted = [&](const Path& path) { return (side < 0 ? path.mirrored(0) : path).moved(root); };
    const double wire = wing.featherWidth * 0.15;
    constexpr std::array TIERS{1.0, 0.62, 0.32};
    // The longest tier comes first, so that the shorter ones overlap it like coverts.
    for (std::size_t tier = 0; tier < TIERS.size(); ++tier) {
        for (int index = 0; index < wing.feathers; ++index) {
            // Runs from 0 at the first feather to 1 at the last, which takes at least two
            // feathers.
            const double share = index / (wing.feathers - 1.0);
            const double length = std::lerp(wing.fromLength, wing.toLength, share) * TIERS.at(tier);
            // The feather is turned and set on the arm before mounted() mirrors it, so a left wing
            // is the exact reflection of a right one.
            const Path shape = mounted(feather(length, wing.featherWidth * (0.72 + 0.28 * TIERS.at(tier)))
                                           .rotated(std::lerp(wing.fromDegrees, wing.toDegrees, share))
                                           .moved(along(wing, share)));
            line(shape, INK, wire * 2.2).flat(shape, STONES.at(tier)).line(shape, WIRE, wire);
        }
    }
    // Drawn last, the arm hides the roots of the feathers.
    return rod(mounted(Path().moveTo({}).quadTo(wing.elbow, wing.tip)), wing.featherWidth * 0.55);
}

Inlay& Inlay::flat(const Path& shape, const Paint& paint) {
    image_.fill(placed(shape), paint);
    return *this;
}

Inlay& Inlay::line(const Path& path, const Paint& paint, double width) {
    image_.stroke(placed(path), paint, width * scale_);
    return *this;
}

Inlay& Inlay::rod(const Path& path, double width, const Paint& paint) {
    line(path, INK, width + 1.4 * SEAM).line(path, 0xC9841A, width);
    return line(path.moved({-width * 0.1, -width * 0.14}), paint, width * 0.62);
}

Inlay& Inlay::within(double factor, Point by) {
    // The step is measured in the old scale, so origin_ has to move before scale_ changes. Calls
    // add up, and nothing restores the earlier state.
    origin_ = origin_ + by * scale_;
    scale_ *= factor;
    return *this;
}

Image Inlay::finished() const {
    return image_.outlined(0.7, INK);
}

Inlay& Inlay::lay(const Image& layer, const Path& shape, double bevel) {
    line(shape, INK.faded(0.22), 4.5 * SEAM).line(shape, INK, 1.6 * SEAM);
    image_.paste(layer.beveled({.width = bevel * scale_, .light = 0.5, .shade = 0.38, .gleam = 0.4}));
    return *this;
}

Path symmetric(const Path& half, double x) {
    Path whole = half;
    const std::vector<Path::Segment> back = half.mirrored(x).segments();
    // Walks the mirrored half from its end back to its start. A cubic curve is reversed by
    // swapping its two control points and ending where the segment before it ended.
    for (std::size_t index = back.size() - 1; index > 0; --index) {
        whole.curveTo(back[index].points[1], back[index].points[0], back[index - 1].points[2]);
    }
    return whole.close();
}

Path symmetric(std::string_view half) {
    return symmetric(Path::svg(half));
}

Path paired(std::string_view path) {
    return Path::svg(path).add(Path::svg(path).mirrored(50));
}

Path repeated(const Path& path, Point step, int count) {
    Path all;
    for (int index = 0; index < count; ++index) {
        all.add(path.moved(step * index));
    }
    return all;
}

Image frieze(Size size) {
    if (size.height > size.width) {
        return frieze({size.height, size.width}).rotated(90).trimmed();
    }
    Image band(size, GOLD);
    const double rail = std::max(1.5, size.height * 0.2);
    // A whole number of pairs, with the pitch stretched to fit: 190 by 10 gives 10 pairs of 19. As
    // the band is at least as wide as it is high here, the quotient is at least 0.52 and rounds to
    // 1 or more, so the division below holds.
    const int pairs = static_cast<int>(std::round(size.width / (size.height * 1.9)));
    const double pitch = size.width / pairs;
    // The extra round sets a stone on the right end, cut in half like the one on the left.
    for (int pair = 0; pair <= pairs; ++pair) {
        const auto set = [&](double offset, double width, const Paint& stone) {
            const Box box = Box::around({(pair + offset) * pitch, size.height / 2},
                                        {width * pitch, size.height - 2 * rail});
            band.fill(box, stone).stroke(box, INK.faded(0.7), 0.6);
        };
        set(0, 0.46, pair % 2 == 0 ? LAPIS_STONE : TURQUOISE);
        set(0.5, 0.24, CARNELIAN);
    }
    return band.fill(Box{0, 0, size.width, size.height * 0.45}, WHITE.faded(0.12)).beveled({.width = 1.2});
}

Image wingedSun(double width) {
    const Wing wing{{70, -16}, {150, -9}, 78, -2, 24, 64, 22, 9.5};
    const Point centre{230, 42};
    Inlay sun({460, 84}, width / 460);
    sun.wing(wing, centre + Point{10, -6}).wing(wing, centre + Point{-10, -6}, -1);
    return sun.part(Path::circle(centre, 23)).stone(Path::circle(centre, 18), SUN_DISC).finished();
}

Lettering inscription(double size, const Paint& rim) {
    Lettering style = headline(Typeface::Caesar, size, rim);
    style.face = Paint::vertical({{0, 0xFFFDE8}, {0.4, 0xFFDC60}, {0.62, 0xF5A81C}, {1, 0xFFD95A}});
    style.edge = 0x140A30;
    style.bevel *= 0.7;
    style.tracking = size * 0.04;
    return style;
}

}  // namespace quenzy::baker::temple
