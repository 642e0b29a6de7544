#pragma once

#include "Baker/TitleKit.hpp"

/// The pieces of Tazzuko's desert fiesta that its pages and its bonus share.
namespace quenzy::baker::fiesta {

constexpr Color EARTH = 0x4A1408;
constexpr Color CREAM = 0xFFF4DC;
constexpr Color ADOBE = 0x8A3A1C;
constexpr Paint TERRACOTTA = Paint::vertical({{0, 0xF08A50}, {0.5, 0xC8502A}, {1, 0x7A2410}});
constexpr Paint PINK = Paint::vertical({{0, 0xFF9AD0}, {0.45, 0xF0287A}, {1, 0x8C0848}});
constexpr Paint TURQUOISE_GLAZE =
    Paint::radial({{0, 0x7AF0E0}, {0.55, 0x18B0B0}, {1, 0x06505A}}, {0.5, 0.4}, 0.75);

/// A motif of the fiesta, a little richer in colour and outlined in earth.
Image motifFigure(std::string_view name, double size);

/// Pink above, gold at the horizon, with the low sun's rays.
Image sunsetSky(Size size);
/// Red mesas and dunes along the foot of the sky, down to `bottom`.
void mesas(Image& page, double bottom);
/// A string of paper flags from `left` to `right`, sagging between its ends.
void bunting(Image& page, double left, double right, double top, double sag);
/// The lettering of the title's name and headings.
Lettering logo(double size);
/// The sky and the dunes behind the paytable and rules.
Image fiestaBackdrop();

void describeMousePick(const Title& title);
void describeFeatureGames(const Title& title);

}  // namespace quenzy::baker::fiesta
