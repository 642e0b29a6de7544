#pragma once

#include "Baker/Kit.hpp"

/// The maker's and the app's marks, and the look of the house.
namespace quenzy::baker::brand {

constexpr Color INK = 0x1A0A40;
constexpr Color LILAC = 0xC9A8FF;
/// Of buttons: one that gives something, one that competes, and all others.
constexpr Color GAIN = 0x2CB80E;
constexpr Color CONTEST = 0xF0105A;
constexpr Color PLAIN = 0x106CF5;
constexpr int PYRAMID_TIERS = 9;

/// The maker's mark. Its tiers are equally high; `dip` is how far their front corner lies below their ends.
Image pyramid(Size size, double dip);

/// The maker's name, in letters of this size.
Image makerName(double size, const Paint& face);

/// Crown, maker's name and app's name, 380 wide.
Image appLogo();

/// The violet hall in which everything outside the titles takes place, lit from `lamp`.
Image hall(Size size, Point lamp);

/// A button with a picture in a medallion at its left end.
Image pictureButton(Size size, std::string_view label, Color color, const Image& picture);

/// Evenly spaced lamps from one point to the other.
void lamps(Image& image, Point from, Point to, int count, double radius);

}  // namespace quenzy::baker::brand
