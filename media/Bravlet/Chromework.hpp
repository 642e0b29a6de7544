#pragma once

#include "Baker/Kit.hpp"

/// The materials of a streamlined casino machine: chrome, green felt, enamel and neon.
namespace quenzy::baker::chromework {

/// Chrome that mirrors a blue sky above its horizon and the felt below it.
constexpr Paint MIRROR = Paint::vertical({{0, 0x8FB8E0},
                                          {0.3, 0xF4FBFF},
                                          {0.5, 0xFFFFFF},
                                          {0.53, 0x3C5058},
                                          {0.68, 0x7FAEA0},
                                          {0.9, 0xF2FFF8},
                                          {1, 0xC0D8D4}});
/// For tall parts, on which a single horizon would look flat.
constexpr Paint POLISHED = Paint::linear({0, 0}, {0.35, 1},
                                         {{0, 0xFFFFFF},
                                          {0.14, 0xA9B8C8},
                                          {0.27, 0xF8FCFF},
                                          {0.42, 0x66788A},
                                          {0.55, 0xE8F2FA},
                                          {0.72, 0x7C9098},
                                          {0.86, 0xFFFFFF},
                                          {1, 0x8496A4}});
constexpr Paint BLACK_GLASS = Paint::vertical({{0, 0x18262C}, {0.5, 0x070D12}, {1, 0x0C1A1A}});
constexpr Color SEAM = 0x04120E;
constexpr Color MINT = 0x7DFFC4;

/// A whole page of baize, lit from `lamp`, which is given in fractions of the page.
Image felt(Point lamp);
/// A chrome pipe that lies on its side.
Image tube(Size size);
/// Upright pipes, side by side.
Image fluting(Size size, int flutes);
void screw(Image& image, Point at);
void neon(Image& image, const Path& path, Color color, double width = 3);

/// Two wings of three feathers each, which reach from the middle to both sides of the size.
Image wings(Size size, const Paint& face);
/// Slanted chrome letters on a red enamel shield with wings of this span.
Image crest(std::string_view words, Size shield, double span);

}  // namespace quenzy::baker::chromework
