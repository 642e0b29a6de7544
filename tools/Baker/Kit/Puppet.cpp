/*
 * Draws a figure from shaded parts, described in sheet coordinates and mapped to the picture by a
 * placing function. Bending or warping returns a new puppet with a longer mapping but the same
 * shared canvas, so all of them paint into one picture in the order of the calls. Parts and limbs
 * are laid with shading, ink and a shadow, and the latest is remembered; patches, marks and
 * blushes are then cut to it. Plain fills and lines go straight onto the picture. The finished
 * image gets a last outline around the whole.
 */
#include "Baker/Kit/Puppet.hpp"

#include "Baker/Kit/Lights.hpp"

namespace quenzy::baker {

struct Puppet::Canvas {
    double scale = 1;
    Lighting lighting;
    Image picture;
    /// The shape of the last part, and where it lies.
    Image last;
    // Top left corner in the picture, needed to line up later layers with the remembered shape.
    Point lastAt;
};

namespace {

constexpr double MARGIN = 30;
constexpr double INK_WIDTH = 1.5;

/// On whole pixels, so that a layer is pasted without being resampled.
Box snapped(Box box) {
    // The extra units leave at least one free on each side for soft edges. From 10.6 with a width
    // of 5.2 the result starts at 9 and ends at 18.
    return {std::floor(box.x) - 1, std::floor(box.y) - 1, std::ceil(box.width) + 3,
            std::ceil(box.height) + 3};
}

Path within(const Path& path, Box bounds) {
    return path.moved(bounds.topLeft() * -1);
}

Image filled(const Path& path, Box bounds, const Paint& paint) {
    return Image(bounds.size()).fill(within(path, bounds), paint);
}

}  // namespace

Puppet::Puppet(double size, const Lighting& lighting) {
    const double scale = size / SHEET;
    // Rounding the half and then doubling makes the side even, so the centre of the sheet lands on
    // a whole coordinate.
    const double side = 2 * std::ceil((SHEET / 2 + MARGIN) * scale);
    canvas_ = std::make_shared<Canvas>(Canvas{scale, lighting, Image(side, side), {}, {}});
    place_ = [=](Point point) {
        return (point - Point{SHEET, SHEET} * 0.5) * scale + Point{side, side} * 0.5;
    };
}

Path Puppet::oval(Point centre, double across, double down) {
    return Path::ellipse(Box::around(centre, {2 * across, 2 * down}));
}

Path Puppet::paired(const Shape& half) {
    return half.mirrored(SHEET / 2).add(half);
}

Puppet Puppet::bent(const Joint& joint) const {
    // Stretches along the part's own axes first, then turns about the pivot, then shifts. The
    // joint is captured by value because the mapping outlives this call.
    return warped([joint](Point point) {
        const Point arm = point - joint.pivot;
        return joint.pivot + joint.shift + polar(arm.x * joint.stretch.x, joint.degrees) +
               polar(arm.y * joint.stretch.y, joint.degrees + 90);
    });
}

Puppet Puppet::warped(const std::function<Point(Point)>& move) const {
    Puppet puppet = *this;
    // The new move runs before the older ones, so a joint bent from an already bent puppet is
    // given in unbent coordinates and follows its parent.
    puppet.place_ = [move, place = place_](Point point) { return place(move(point)); };
    return puppet;
}

std::vector<Puppet> Puppet::sides() const {
    // A stretch of -1 about the middle of the sheet mirrors the second puppet: a point 10 to the
    // right lands 10 to the left.
    return {*this, bent({.pivot = {SHEET / 2, 0}, .stretch = {-1, 1}})};
}

const Puppet& Puppet::part(const Shape& shape, const Skin& skin) const {
    return fused({shape}, skin);
}

const Puppet& Puppet::fused(const std::vector<Shape>& shapes, const Skin& skin) const {
    // Needs at least one shape.
    Box bounds = placed(shapes.front()).bounds();
    for (const Shape& shape : shapes) {
        bounds = bounds.united(placed(shape).bounds());
    }
    bounds = snapped(bounds);
    Image whole(bounds.size());
    for (const Shape& shape : shapes) {
        // All shapes merge into one silhouette before shading, so no outline or shade runs along
        // the seams where they overlap.
        whole.paste(filled(placed(shape), bounds, BLACK));
    }
    return lay(whole, bounds, skin);
}

const Puppet& Puppet::limb(const Shape& line, double width, const Skin& skin) const {
    const double thickness = width * canvas_->scale;
    // The bounds cover only the centre line, so they grow by half the thickness on each side. The
    // thickness follows the canvas scale but not a joint's stretch.
    const Box bounds = snapped(placed(line).bounds().inset(-thickness / 2));
    return lay(Image(bounds.size()).stroke(within(placed(line), bounds), BLACK, thickness), bounds, skin);
}

const Puppet& Puppet::patch(const Shape& shape, const Skin& skin) const {
    const Box bounds = snapped(placed(shape).bounds());
    return inlay(shaded(filled(placed(shape), bounds, BLACK), skin), bounds);
}

const Puppet& Puppet::mark(const Shape& shape, const Paint& paint) const {
    const Box bounds = snapped(placed(shape).bounds());
    return inlay(filled(placed(shape), bounds, paint), bounds);
}

const Puppet& Puppet::blush(Point centre, double across, double down, Color color) const {
    return mark(oval(centre, across, down),
                Paint::radial({{0, color}, {0.5, color.faded(0.6)}, {1, color.faded(0)}}));
}

const Puppet& Puppet::fill(const Shape& shape, const Paint& paint) const {
    canvas_->picture.fill(placed(shape), paint);
    return *this;
}

const Puppet& Puppet::line(const Shape& line, double width, Color color) const {
    canvas_->picture.stroke(placed(line), color, width * canvas_->scale);
    return *this;
}

const Puppet& Puppet::line(const Shape& line, double width) const {
    return this->line(line, width, canvas_->lighting.ink);
}

const Puppet& Puppet::eye(Point centre, double across, double down, const Eye& look) const {
    if (look.shut) {
        const Point corner{across, 0};
        // The curve rises half way to its control point, so a down of 10 lifts the closed lid by
        // 5.
        return line(Path().moveTo(centre - corner).quadTo(centre - Point{0, down}, centre + corner), 3.4);
    }
    const Point pupil = centre + Point{look.look.x * across, look.look.y * down};
    const Paint ball =
        Paint::vertical({{0, look.white.darker(0.25)}, {0.5, look.white}, {1, look.white.lighter(0.3)}});
    // The ball covers the inner half of the stroke, which leaves 1.3 of ink around it.
    line(oval(centre, across, down), 2.6).fill(oval(centre, across, down), ball);
    fill(oval(pupil, across * look.pupilSize.x, down * look.pupilSize.y), look.pupil);
    // Both glints are placed from the pupil and so move with the gaze.
    fill(Path::circle(pupil - Point{across * 0.24, down * 0.3}, across * 0.26), WHITE);
    return fill(Path::circle(pupil + Point{across * 0.26, down * 0.28}, across * 0.12), WHITE.faded(0.8));
}

Image Puppet::image() const {
    // Thins with small figures but does not grow with large ones: 0.75 at a scale of 0.5, and 1.5
    // at a scale of 2.
    return canvas_->picture.outlined(INK_WIDTH * std::min(1.0, canvas_->scale), canvas_->lighting.ink);
}

const Puppet& Puppet::lay(const Image& shape, Box bounds, const Skin& skin) const {
    const double scale = canvas_->scale;
    const Color ink = canvas_->lighting.ink;
    const Image body = shaded(shape, skin)
                           .innerShadowed({1.3 * scale, Point{-3, 0.8} * scale, canvas_->lighting.rim})
                           .outlined(INK_WIDTH * scale, ink.mixed(skin.dark, 0.3));
    // Padded first, to give the blur room beyond the shape.
    const Image shadow = shape.padded(7 * scale).silhouette(ink.faded(0.4)).blurred(2.5 * scale);
    // Atop lets the shadow fall only on what is already painted, not on the empty background, and
    // it has to be drawn before the body. Both images go by their centre, since padding and
    // outline change their size.
    canvas_->picture.draw(shadow, bounds.centre() + Point{1, 4} * scale, {.blend = Blend::Atop});
    canvas_->picture.draw(body, bounds.centre());
    canvas_->last = shape;
    canvas_->lastAt = bounds.topLeft();
    return *this;
}

const Puppet& Puppet::inlay(Image layer, Box bounds) const {
    // Needs a part, fused shape or limb laid before it, whose silhouette does the cutting. With
    // that at 20,30 and this layer at 25,40, the crop starts at 5,10. The remembered shape stays,
    // so several layers can follow on one part.
    layer.mask(canvas_->last.cropped(bounds.moved(canvas_->lastAt * -1)));
    canvas_->picture.paste(layer, bounds.topLeft());
    return *this;
}

/// Lit from the upper left, and rounded by shade that follows the outline.
Image Puppet::shaded(const Image& shape, const Skin& skin) const {
    const double radius = std::min(shape.width(), shape.height()) / 2.0;
    const Paint lit = Paint::radial(
        {{0, skin.light}, {0.55, skin.main}, {1, skin.main.mixed(skin.dark, 0.5)}}, {0.36, 0.26}, 0.85);
    // The dark shade scales with the part and gathers at the lower right, while the light edge
    // opposite scales with the canvas and is equally wide on all parts. A shape of 40 by 60 has a
    // radius of 20, so its shade is shifted by -2,-3.2.
    return shape.silhouette(lit)
        .innerShadowed({radius * 0.17, Point{-0.1, -0.16} * radius, skin.dark.faded(0.85)})
        .innerShadowed(
            {canvas_->scale, Point{1.2, 2.2} * canvas_->scale, skin.light.lighter(0.3).faded(0.7)});
}

}  // namespace quenzy::baker
