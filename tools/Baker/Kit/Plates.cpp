/*
 * Builds framed interface art by laying shaded images over each other: panels, borders, buttons,
 * ribbons and jewels. The two plate functions make a face and a rim of equal size and hand both to
 * one helper, which shades the face and puts the bevelled rim on top. Border, ribbon and jewel are
 * plates with particular settings, while the button stacks its own layers. Order matters
 * throughout, as each layer hides the edges of the one below.
 */
#include "Baker/Kit/Plates.hpp"

namespace quenzy::baker {

namespace {

Path insetRounded(Box box, double radius, double by) {
    // The radius is limited before the inset is taken off, which keeps the inner corners
    // concentric. In a box of 100 by 40 a radius of 1000 becomes 20, and 17 after an inset of 3.
    return Path::rounded(box.inset(by), std::min({radius, box.width / 2, box.height / 2}) - by);
}

Bevel rimBevel(double width) {
    return {.width = std::max(1.0, width * 0.55), .light = 0.55, .shade = 0.4};
}

/// Sets a face, of the same size as the rim's image, into the rim.
Image mounted(Image face, const Image& rim, const Plate& style) {
    // The shadow comes before the rim, so that the rim covers its outer part. Its first value
    // grows with the rim, under which the face extends.
    if (style.sunken > 0) {
        face = face.innerShadowed({style.rimWidth + 1.5, {0, 1.5}, BLACK.faded(style.sunken)});
    }
    return style.rimWidth > 0 ? face.paste(rim.beveled(rimBevel(style.rimWidth))) : face;
}

Image buttonFace(Size size, const Button& style) {
    Image face(size);
    const double radius = std::min(style.radius - style.rimWidth, size.height / 2);
    face.fill(Path::rounded(face.box(), radius), style.face);
    face = face.innerShadowed({1.6, {0, 0}, BLACK.faded(0.6)});
    // A pressed face is darker, shaded from above, and goes without both highlights.
    if (style.pressed) {
        return face.tinted(BLACK.faded(0.2)).innerShadowed({3.5, {0, 4}, BLACK.faded(0.65)});
    }
    // Reaches from 62% to 132% of the height, so the glow is centred near the bottom edge; Atop
    // keeps it on the face.
    const Box bounce{size.width * 0.08, size.height * 0.62, size.width * 0.84, size.height * 0.7};
    face.fill(bounce, Paint::radial({{0, WHITE.faded(0.38)}, {1, WHITE.faded(0)}}), Blend::Atop);
    const double side = 2 + radius * 0.22;
    const Box shine{side, 2, size.width - 2 * side, size.height * 0.44};
    return face.fill(Path::rounded(shine, radius - 2), GLOSS, Blend::Atop);
}

}  // namespace

Image plate(Size size, const Plate& style) {
    Image face(size);
    const Box box = face.box();
    // Reaches half way under the rim, so that no gap shows between their soft edges: a rim of 3
    // has its hole at 3 and the face begins at 1.5.
    face.fill(insetRounded(box, style.radius, style.rimWidth / 2), style.face);
    const Box shine{0, 0, box.width, box.height * 0.46};
    face.fill(shine, GLOSS.faded(style.gloss), Blend::Atop);
    Image rim(size);
    rim.fill(Path::rounded(box, style.radius), style.rim)
        .erase(insetRounded(box, style.radius, style.rimWidth));
    return mounted(face, rim, style);
}

Image plate(const Path& shape, const Plate& style) {
    Image face = Image::of(shape, style.face);
    face.fill(Box{0, 0, face.width(), face.height() * 0.46}, GLOSS.faded(style.gloss), Blend::Atop);
    // The face image is cut to the shape's bounds, so the outline has to move along to match it.
    const Path centred = shape.moved(face.centre() - shape.bounds().centre());
    Image rim(face.size());
    // A stroke lies half on each side of the outline. Doubling its width and clipping the outer
    // half leaves a rim of exactly rimWidth.
    rim.stroke(centred, style.rim, 2 * style.rimWidth).clip(centred);
    return mounted(face, rim, style);
}

Image border(Size size, double radius, double width, const Paint& paint) {
    // The empty face and the zero must be spelled out, or the plate's defaults would add steel and
    // a shadow.
    return plate(size, {.face = {}, .rim = paint, .rimWidth = width, .radius = radius, .sunken = 0});
}

Image button(Size size, std::string_view label, const Button& style) {
    Image image(size);
    // Leaves 1 above and 3 below, because the shadow falls downwards.
    const Box body{2, 1, image.width() - 4, image.height() - 4};
    // A solid shape, of which the face drawn next leaves only the rim visible.
    const Image base =
        Image::of(Path::rounded(body, style.radius), style.rim).beveled(rimBevel(style.rimWidth));
    image.draw(base.shadowed({0.9, {0, 1.4}, BLACK.faded(0.6)}), body.centre());
    const Box face = body.inset(style.rimWidth);
    image.draw(buttonFace(face.size(), style), body.centre());
    if (!label.empty()) {
        Lettering look =
            caption(style.textSize > 0 ? style.textSize : body.height * 0.46, PEARL, BLACK.faded(0.5));
        look.font = style.font;
        look.leading = 1;
        // Keeps the label off the round ends. A face of 194 by 54 gives 194 - 48.5 * 0.5 = 169.75.
        look.maxWidth = face.width - std::min(face.height, face.width / 4) * 0.5;
        write(image, label, body.centre() + Point{0, style.pressed ? 1.5 : 0}, look);
    }
    return image;
}

Image ribbon(Size size, const Paint& face, const Paint& trim) {
    Image image(size);
    const double drop = size.height * 0.16;
    const double tail = size.height * 0.42;
    const double edge = std::clamp(size.height / 18, 1.0, 2.5);
    // For a height of 100 the tail is 84 wide and 84 high, with its notch at 23.1,58.
    const Path end = Path::polygon({{0, drop},
                                    {2 * tail, drop},
                                    {2 * tail, size.height},
                                    {0, size.height},
                                    {tail * 0.55, (drop + size.height) / 2}});
    const Image left = plate(end, {.face = face, .rim = trim, .rimWidth = edge}).tinted(BLACK.faded(0.3));
    image.paste(left, {0, drop}).paste(left.flipped(), {image.width() - left.width(), drop});
    // Overlaps the inner half of both tails, which are darkened to seem behind it. The width must
    // exceed 0.84 of the height for any band to remain.
    const Size band{size.width - 2 * tail, size.height - drop};
    const Image front = plate(
        band, {.face = face, .rim = trim, .rimWidth = edge, .radius = 2, .gloss = 0.35, .sunken = 0.25});
    return image.draw(front, {image.centre().x, band.height / 2});
}

Image jewel(double diameter, Color color) {
    const Paint stone =
        Paint::radial({{0, color.lighter(0.55)}, {0.5, color}, {1, color.darker(0.65)}}, {0.55, 0.7}, 0.7);
    // A radius of the whole diameter is cut to half of it for the face and the rim's hole, which
    // makes them circles.
    Image image = plate({diameter, diameter},
                        {.face = stone, .rimWidth = diameter * 0.13, .radius = diameter, .sunken = 0.3});
    return image.fill(
        Path::ellipse(Box::around(image.box().at(0.43, 0.34), {diameter * 0.36, diameter * 0.24})),
        Paint::vertical({{0, WHITE.faded(0.95)}, {1, WHITE.faded(0.15)}}));
}

}  // namespace quenzy::baker
