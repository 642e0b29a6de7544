#pragma once

#include "Baker/TitleKit.hpp"

/// The sunlit reef of Sablinor: what its pages, symbols and chests share.
namespace quenzy::baker::reef {

constexpr Color DEEP = 0x04305C;
constexpr Color LAGOON = 0x0A8FB8;
constexpr Color SHALLOWS = 0x52D8E8;
constexpr Color SAND = 0xF2D59A;
constexpr Color CORAL = 0xFF6A5A;
constexpr Color FOAM = 0xE8FFFF;
constexpr Color PEARL_WHITE = 0xFFF8EC;
constexpr Color KELP = 0x1E9A5C;
constexpr Color DRIFTWOOD = 0x7A4A22;

constexpr Paint SEA_GLASS = Paint::vertical({{0, {0x0C5C8A, 0.94}}, {1, {0x03243E, 0.94}}});
constexpr Plate GLASS_PANEL{.face = SEA_GLASS, .rim = GOLD, .rimWidth = 2.5, .radius = 12};

/// Water from the bright surface down to the depths, with rays of sun through it.
Image water(Size size, double surface = 0);
/// How far down the feature banner covers the game page; the reef there grows from this line, so that
/// nothing of it shows under the banner.
constexpr double BANNER_BOTTOM = 124;
/// Sand with ripples along the bottom of `page`, from `top` down.
void seabed(Image& page, double top);
/// A branch of coral that grows up from its foot.
Image coralBranch(double height, Color color, unsigned seed);
/// A clump of kelp that leans by `lean`, from -1 to 1.
Image kelp(double height, double lean, unsigned seed);
/// One air bubble, lit from above.
Image bubble(double diameter);
/// Bubbles that rise through `area` and come round again when `phase` has run from 0 to 1.
void risingBubbles(Image& image, Box area, double phase, int count, unsigned seed);
/// Rounded, friendly capitals in sunny gold with a deep-sea rim.
Lettering headline(double size);

}  // namespace quenzy::baker::reef
