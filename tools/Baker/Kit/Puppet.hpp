#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Baker/Kit/Image.hpp"
#include "Baker/Kit/Palette.hpp"

namespace quenzy::baker {

/// A cartoon figure with joints, built back to front from rounded, inked parts on a sheet of 200 by 200.
/// Copies draw on the same picture, so a limb is a copy that has been bent at a joint.
class Puppet {
public:
    static constexpr double SHEET = 200;

    /// A path, or SVG path data.
    struct Shape : Path {
        Shape(Path path) : Path(std::move(path)) {}   // NOLINT(google-explicit-constructor)
        Shape(const char* data) : Path(svg(data)) {}  // NOLINT(google-explicit-constructor)
    };
    struct Skin {
        Color light;
        Color main;
        Color dark;
    };
    /// The outline, and the light of the scene that catches the figure's right side.
    struct Lighting {
        Color ink;
        Color rim;
    };
    struct Joint {
        Point pivot;
        double degrees = 0;
        Point shift;
        Point stretch{1, 1};
    };
    struct Eye {
        Color white = WHITE;
        Color pupil = 0x140C20;
        /// The pupil's size and its place, in fractions of the eye's radii.
        Point pupilSize{0.6, 0.6};
        Point look;
        bool shut = false;
    };

    /// The sheet is drawn `size` wide, with a margin round it for what swings out.
    Puppet(double size, const Lighting& lighting);

    static Path oval(Point centre, double across, double down);
    /// The shape together with its mirror image about the middle of the sheet.
    static Path paired(const Shape& half);

    [[nodiscard]] Puppet bent(const Joint& joint) const;
    [[nodiscard]] Puppet warped(const std::function<Point(Point)>& move) const;
    /// This puppet and its mirror image, for what a figure has two of.
    [[nodiscard]] std::vector<Puppet> sides() const;

    /// Shaded and inked; it throws a shadow on the parts below.
    const Puppet& part(const Shape& shape, const Skin& skin) const;
    /// Several shapes melted into one part.
    const Puppet& fused(const std::vector<Shape>& shapes, const Skin& skin) const;
    /// A part of even thickness along a line.
    const Puppet& limb(const Shape& line, double width, const Skin& skin) const;
    /// A shaded marking within the last part.
    const Puppet& patch(const Shape& shape, const Skin& skin) const;
    /// Flat paint within the last part.
    const Puppet& mark(const Shape& shape, const Paint& paint) const;
    /// A soft spot of colour within the last part: a cheek, a highlight.
    const Puppet& blush(Point centre, double across, double down, Color color) const;
    const Puppet& fill(const Shape& shape, const Paint& paint) const;
    const Puppet& line(const Shape& line, double width, Color color) const;
    const Puppet& line(const Shape& line, double width) const;
    const Puppet& eye(Point centre, double across, double down, const Eye& look) const;

    /// With a bolder outline all round. The middle of the sheet is the middle of the image.
    Image image() const;

private:
    struct Canvas;
    Path placed(const Path& path) const { return path.mapped(place_); }
    const Puppet& lay(const Image& shape, Box bounds, const Skin& skin) const;
    const Puppet& inlay(Image layer, Box bounds) const;
    Image shaded(const Image& shape, const Skin& skin) const;

    std::shared_ptr<Canvas> canvas_;
    std::function<Point(Point)> place_;
};

}  // namespace quenzy::baker
