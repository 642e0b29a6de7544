#pragma once

#include <string_view>

#include "Baker/Kit/Lettering.hpp"

namespace quenzy::baker {

/// A rounded panel in a metal rim.
struct Plate {
    Paint face = STEEL;
    Paint rim = GOLD;
    double rimWidth = 3;
    double radius = 12;
    /// Strength of the reflection on its upper half, from 0 to 1.
    double gloss = 0;
    /// Strength of the shadow that the rim throws on the face, from 0 to 1.
    double sunken = 0.5;
};

/// Fills the size exactly.
Image plate(Size size, const Plate& style = {});

/// A plate of any shape, cut to the shape's bounds; the radius is not used.
Image plate(const Path& shape, const Plate& style);

/// A bevelled band along the inside of the box.
Image border(Size size, double radius, double width, const Paint& paint = GOLD);

struct Button {
    Paint face = GREEN;
    Paint rim = GOLD;
    double rimWidth = 3;
    /// The default gives round ends.
    double radius = 1000;
    /// Of the label; 0 suits it to the height.
    double textSize = 0;
    Typeface font = Typeface::Lilita;
    bool pressed = false;
};

/// A glossy button that fills the size, shadow included. The label may be empty.
Image button(Size size, std::string_view label, const Button& style = {});

/// A band with swallow-tailed ends, for a word across a symbol or a heading.
Image ribbon(Size size, const Paint& face, const Paint& trim = GOLD);

/// A round cut stone in a gold setting.
Image jewel(double diameter, Color color);

}  // namespace quenzy::baker
