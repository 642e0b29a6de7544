/*
 * Sets words as one outline path and builds a picture from it in layers. textPath breaks the text
 * into lines, stacks them round the origin, shrinks them to the allowed width and bends them last.
 * emblem then paints the face and slides the edge, rim, side wall and shadow beneath it, all
 * centred on the path's origin. A Lettering is a plain value whose modifiers return changed
 * copies.
 */
#include "Baker/Kit/Lettering.hpp"

#include <sstream>

namespace quenzy::baker {

namespace {

// The share of a line's width that lies left of its alignment point.
double shareOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

std::vector<TextLine> breakLines(std::string_view words, const Lettering& style) {
    const auto set = [&](const std::string& line) {
        return setLine(line, style.font, style.size, style.tracking);
    };
    std::vector<TextLine> lines;
    std::istringstream paragraphs{std::string(words)};
    for (std::string rest; std::getline(paragraphs, rest);) {
        // Running at least once keeps a blank line in the text as an empty line in the result.
        do {
            std::size_t end = rest.size();
            // Backs up one space at a time until the piece fits. A single word wider than the
            // limit has no space to break at and stays whole.
            while (set(rest.substr(0, end)).advance > style.wrapWidth &&
                   rest.rfind(' ', end - 1) != std::string::npos) {
                end = rest.rfind(' ', end - 1);
            }
            lines.push_back(set(rest.substr(0, end)));
            // The extra character is the space at the break: "ab cd" cut at 2 leaves "cd".
            rest.erase(0, end + 1);
        } while (!rest.empty());
    }
    return lines;
}

/// Straight segments become curves, so that they bend along.
Path arched(const Path& path, double rise) {
    Path curves;
    Point pen;
    for (const auto& [verb, points] : path.segments()) {
        switch (verb) {
            case Path::Verb::Move: curves.moveTo(points[2]); break;
            // A control point halfway along keeps the segment straight for now, yet gives the
            // mapping below something to bend.
            case Path::Verb::Line: curves.quadTo((pen + points[2]) * 0.5, points[2]); break;
            case Path::Verb::Curve: curves.curveTo(points[0], points[1], points[2]); break;
            case Path::Verb::Close: curves.close(); break;
        }
        pen = points[2];
    }
    // A parabola about x 0, so the path must already be centred there. A rise of 10 lifts the
    // middle by 5 and lowers both ends by 5.
    return curves.mapped([&, half = path.bounds().width / 2](Point point) {
        return Point{point.x, point.y + rise * (point.x * point.x / (half * half) - 0.5)};
    });
}

Image layer(Size size, const Path& shape, const Paint& paint, double spread, double bevel) {
    Image image(size);
    // The shape's origin, not the middle of its bounds, goes to the centre. That keeps layers with
    // different spreads in register.
    const Path centred = shape.moved(image.centre());
    if (spread > 0) {
        // Inked first and painted afterwards, so that a translucent paint is laid on only once.
        Image ink(size);
        // Half of a stroke falls inside the path, so twice the spread is needed to reach that far
        // outwards; the fill then closes the interior.
        ink.stroke(centred, BLACK, 2 * spread).fill(centred, BLACK);
        image.fill(centred.bounds().inset(-spread), paint).mask(ink);
    } else {
        image.fill(centred, paint);
    }
    return bevel > 0 ? image.beveled({.width = bevel}) : image;
}

}  // namespace

Lettering Lettering::sized(double newSize) const {
    Lettering style = *this;
    const double factor = newSize / size;
    // Only lengths tied to the letter size are scaled. maxWidth and wrapWidth are limits set by
    // the caller and stay as they are, as does leading, which is a multiple of the size.
    for (double* length : {&style.size, &style.edgeWidth, &style.rimWidth, &style.bevel, &style.depth,
                           &style.tracking, &style.arch}) {
        *length *= factor;
    }
    if (shadow) {
        style.shadow = Shadow{shadow->blur * factor, shadow->offset * factor, shadow->color};
    }
    return style;
}

Lettering Lettering::within(double width) const {
    Lettering style = *this;
    style.maxWidth = width;
    return style;
}

Lettering Lettering::wrapped(double width, Align alignment) const {
    Lettering style = *this;
    style.wrapWidth = width;
    style.align = alignment;
    return style;
}

Lettering Lettering::faced(const Paint& paint) const {
    Lettering style = *this;
    style.face = paint;
    return style;
}

Lettering headline(Typeface font, double size, const Paint& rim, const Paint& face) {
    // The measures below suit a size of 70 and are scaled together at the end: at 35 the edge is
    // 1.6 wide.
    return Lettering{.font = font,
                     .size = 70,
                     .face = face,
                     .edge = 0x2A0A08,
                     .edgeWidth = 3.2,
                     .rim = rim,
                     .rimWidth = 3.6,
                     .bevel = 2.6,
                     .depth = 3,
                     .shadow = Shadow{},
                     .tracking = 1.5}
        .sized(size);
}

Lettering caption(double size, const Paint& face, Color edge) {
    // Measured at size 24, so a caption at 48 has an edge of 3.6.
    return Lettering{.size = 24,
                     .face = face,
                     .edge = edge,
                     .edgeWidth = 1.8,
                     .shadow = Shadow{1.2, {0, 1.6}, BLACK.faded(0.45)},
                     .tracking = 0.4}
        .sized(size);
}

Path textPath(std::string_view words, const Lettering& style) {
    const std::vector<TextLine> lines = breakLines(words, style);
    // Outlines sit on a baseline at y 0 and rise into negative y, so the top of an H gives the
    // height of capitals.
    const double capHeight = -setLine("H", style.font, style.size).outline.bounds().y;
    const double pitch = style.size * style.leading;
    Path path;
    // Centres the block from the first line's capitals to the last baseline. With capitals of 20,
    // a pitch of 30 and two lines, the baselines are -5 and 25, so the block runs from -25 to 25.
    double baseline = (capHeight - pitch * static_cast<double>(std::ssize(lines) - 1)) / 2;
    for (const TextLine& line : lines) {
        path.add(line.outline.moved({-line.advance * shareOf(style.align), baseline}));
        baseline += pitch;
    }
    const Box bounds = path.bounds();
    // The edge and rim are added outside the path later, so their width on both sides is taken off
    // the limit.
    const double room = style.maxWidth - 2 * (style.edgeWidth + style.rimWidth);
    // Centring the whole block means that alignment only places lines relative to each other. Text
    // is shrunk to fit but not enlarged, and bending follows so that the arch keeps its full rise.
    path = path.moved({-bounds.centre().x, 0}).scaled(std::min(1.0, room / bounds.width));
    return style.arch != 0 ? arched(path, style.arch) : path;
}

Image emblem(const Path& shape, const Lettering& style) {
    const double spread = style.edgeWidth + style.rimWidth;
    const Box reach = shape.bounds().inset(-spread - 1);
    // Doubling the farther side puts the origin at the image's centre, and rounding before
    // doubling puts it on a whole pixel. A reach from -13 to 17.2 gives a width of 36.
    const Size size{2 * std::ceil(std::max(-reach.x, reach.right())),
                    2 * std::ceil(std::max(-reach.y, reach.bottom()))};
    Image image = layer(size, shape, style.face, 0, style.bevel);
    if (style.edgeWidth > 0) {
        image.paste(layer(size, shape, style.edge, style.edgeWidth, 0), {}, Blend::Under);
    }
    if (style.rimWidth > 0) {
        // This layer covers edge and rim together, but only the outer ring shows past an opaque
        // edge. The bevel is limited so that its slope fits in that ring: a rim of 3.6 allows
        // 2.52.
        image.paste(layer(size, shape, style.rim, spread, std::min(style.bevel, style.rimWidth * 0.7)), {},
                    Blend::Under);
    }
    if (style.depth > 0) {
        // The wall comes before the shadow, so that the shadow is cast by both.
        image = image.extruded({0, style.depth}, style.edge);
    }
    return style.shadow ? image.shadowed(*style.shadow) : image;
}

Image text(std::string_view words, const Lettering& style) {
    return emblem(textPath(words, style), style);
}

void write(Image& image, std::string_view words, Point at, const Lettering& style) {
    const Path path = textPath(words, style);
    // draw places the picture by its centre, so `at` is shifted to act as the left end, middle or
    // right end of the text: for a width of 100, by 50, 0 or -50.
    image.draw(emblem(path, style), at + Point{path.bounds().width * (0.5 - shareOf(style.align)), 0});
}

}  // namespace quenzy::baker
