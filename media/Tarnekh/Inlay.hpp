#pragma once

#include "Baker/Kit.hpp"

/// Tarnekh's craft: gold, set with lapis, turquoise and carnelian.
namespace quenzy::baker::temple {

constexpr Color INK = 0x24100A;
constexpr Color WIRE = 0xFFD765;
constexpr Paint SOFT_GOLD =
    Paint::linear({0.2, 0}, {0.8, 1}, {{0, 0xFFF0A8}, {0.45, 0xF7C23E}, {1, 0xC47A10}});
constexpr Paint LAPIS_STONE = Paint::vertical({{0, 0x3D74F0}, {0.5, 0x1C3FB4}, {1, 0x101F70}});
constexpr Paint TURQUOISE = Paint::vertical({{0, 0x7DF5E2}, {0.5, 0x1CC2B8}, {1, 0x087C88}});
constexpr Paint CARNELIAN = Paint::vertical({{0, 0xFF7A4A}, {0.5, 0xE02A1C}, {1, 0x96100E}});
constexpr Paint SUN_DISC = Paint::radial({{0, 0xFFC060}, {0.45, 0xF5381C}, {1, 0x8C0A0C}}, {0.38, 0.3}, 0.75);

/// A wing that reaches to the right from (0, 0). Its feathers hang from an arm and fan out towards its tip.
struct Wing {
    Point elbow;
    Point tip;
    /// Of the first and the last feather.
    double fromDegrees = 95;
    double toDegrees = 0;
    double fromLength = 20;
    double toLength = 30;
    int feathers = 12;
    double featherWidth = 7;
};

/// A piece of jewellery, built up part by part from the back. Paths are in its own units.
class Inlay {
public:
    /// `scale` is the number of pixels to a unit.
    Inlay(Size units, double scale);
    /// A square of 100 units, with a margin round it.
    explicit Inlay(double size);

    /// A rounded part with a dark seam round it.
    Inlay& part(const Path& shape, const Paint& paint = SOFT_GOLD, double bevel = 1.6);
    /// A stone in a setting of gold wire.
    Inlay& stone(const Path& shape, const Paint& paint, double wire = 1.3);
    /// A gold part, with lapis let in along the lines.
    Inlay& striped(const Path& shape, const Path& lines, double width);
    /// Rows of beads round a centre, as far as they lie within the shape.
    Inlay& collar(const Path& shape, Point centre, double radius, double rowWidth);
    /// With a negative `side` it reaches to the left.
    Inlay& wing(const Wing& wing, Point root, double side = 1);
    Inlay& flat(const Path& shape, const Paint& paint);
    Inlay& line(const Path& path, const Paint& paint, double width);
    /// A line of gold wire with a dark seam.
    Inlay& rod(const Path& path, double width, const Paint& paint = WIRE);

    /// What follows is drawn at this size about (0, 0), and then moved.
    Inlay& within(double factor, Point by);
    Image finished() const;

private:
    Path placed(const Path& path) const { return path.scaled(scale_).moved(origin_); }
    Inlay& lay(const Image& layer, const Path& shape, double bevel);

    Image image_;
    double scale_;
    Point origin_;
};

/// The closed shape of which this is one half, both ends lying on the vertical line at `x`.
Path symmetric(const Path& half, double x = 50);
Path symmetric(std::string_view half);
/// A path together with its mirror image about x 50.
Path paired(std::string_view path);
/// Copies of a path, each a step further.
Path repeated(const Path& path, Point step, int count);

/// A band of stones between two gold rails. One that is higher than wide runs downwards.
Image frieze(Size size);

/// The sun between two spread wings, as over a temple's door.
Image wingedSun(double width);

/// The lettering of the logo and the headings.
Lettering inscription(double size, const Paint& rim = LAPIS_STONE);

}  // namespace quenzy::baker::temple
