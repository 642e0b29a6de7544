#pragma once

#include <optional>
#include <string_view>

#include "Baker/Kit/Image.hpp"
#include "Baker/Kit/Palette.hpp"
#include "Baker/Kit/Typeface.hpp"

namespace quenzy::baker {

enum class Align { Left, Centre, Right };

/// How a text looks. From the inside out: face, edge, rim, side wall, shadow. All but the face are optional.
struct Lettering {
    Typeface font = Typeface::Lilita;
    double size = 24;
    Paint face = WHITE;
    Paint edge;
    double edgeWidth = 0;
    Paint rim;
    double rimWidth = 0;
    /// Width of the face's rounded edge; the rim gets one too.
    double bevel = 0;
    /// Height of the side wall, which has the edge's paint.
    double depth = 0;
    std::optional<Shadow> shadow;
    double tracking = 0;
    /// How far the middle of the text is lifted above its ends.
    double arch = 0;
    /// A wider text is made smaller to fit.
    double maxWidth = 1e9;
    /// Lines break at "\n", and between words to stay within this width.
    double wrapWidth = 1e9;
    double leading = 1.2;
    Align align = Align::Centre;

    /// The same look at another size: all widths scale along.
    Lettering sized(double newSize) const;
    Lettering within(double width) const;
    Lettering wrapped(double width, Align alignment = Align::Centre) const;
    Lettering faced(const Paint& paint) const;
};

/// Gold capitals with a dark edge and a coloured rim, for logos and headings.
Lettering headline(Typeface font, double size, const Paint& rim, const Paint& face = GOLD);

/// Light letters with a dark edge, legible on anything.
Lettering caption(double size, const Paint& face = WHITE, Color edge = {0x140A24, 0.85});

/// The image's centre is the middle of the capitals, so texts drawn at one height share a baseline.
Image text(std::string_view words, const Lettering& style);

/// Draws the text with its left end, middle or right end at `at`, as the style's alignment says.
void write(Image& image, std::string_view words, Point at, const Lettering& style);

/// The outlines of the text, centred on (0, 0).
Path textPath(std::string_view words, const Lettering& style);

/// Any shape in the manner of lettering; (0, 0) of the path becomes the image's centre.
Image emblem(const Path& shape, const Lettering& style);

}  // namespace quenzy::baker
