/*
 * Defines shared colours and gradients as compile-time constants, usable from any other
 * initialiser. The gradients hold fractions only, so each adapts to the bounds it fills. Linear
 * ones shade from top to bottom or across, radial ones from a bright spot outwards. Plain colours
 * come first because a gradient below uses them.
 */
#pragma once

#include "Baker/Kit/Paint.hpp"

/// The colours and gradients of the house style.
namespace quenzy::baker {

constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;
constexpr Color CLEAR{0x000000, 0};
constexpr Color WARM_LIGHT = 0xFFD970;

constexpr Paint GLOSS = Paint::vertical({{0, WHITE.faded(0.65)}, {1, WHITE.faded(0.06)}});
constexpr Paint PEARL = Paint::vertical({{0, 0xFFFFFF}, {0.55, 0xFFFFFF}, {1, 0xDAD6EA}});
// The steep fall from 0.35 to 0.52 and the bright band after it look like a mirrored horizon.
constexpr Paint CHROME =
    Paint::vertical({{0, 0xFFFFFF}, {0.35, 0xC9D2DE}, {0.52, 0x6E7A8C}, {0.78, 0xE6ECF5}, {1, 0x59637A}});
constexpr Paint ORANGE = Paint::vertical({{0, 0xFFE08A}, {0.45, 0xFF8C14}, {1, 0xA83C04}});
constexpr Paint GOLD =
    Paint::vertical({{0, 0xFFFBE0}, {0.35, 0xFFD95A}, {0.55, 0xE89B12}, {0.8, 0xFFCF4D}, {1, 0xA85D06}});
constexpr Paint RED = Paint::vertical({{0, 0xFF8A7A}, {0.45, 0xF01D2C}, {1, 0x8C0414}});
constexpr Paint GREEN = Paint::vertical({{0, 0xB6FF6A}, {0.45, 0x39BD1E}, {1, 0x0D6410}});
constexpr Paint BLUE = Paint::vertical({{0, 0x8FD6FF}, {0.45, 0x1F7BE8}, {1, 0x0B2F86}});
constexpr Paint VIOLET = Paint::vertical({{0, 0xD49BFF}, {0.45, 0x8236E0}, {1, 0x37107E}});
constexpr Paint TEAL = Paint::vertical({{0, 0x9BFFF0}, {0.45, 0x12B5A6}, {1, 0x065050}});
// The lighter tone fades within the top 12 percent, like a lit upper edge.
constexpr Paint STEEL = Paint::vertical({{0, 0x4A4568}, {0.12, 0x262240}, {1, 0x0C0A18}});
constexpr Paint WELL = Paint::vertical({{0, 0x000000}, {1, 0x17122E}});
constexpr Paint DUSK = Paint::vertical({{0, 0x140A3C}, {0.5, 0x8A2A5C}, {1, 0xFF9D3C}});
constexpr Paint STONE = Paint::vertical({{0, 0x8A5A24}, {1, 0x3A2008}});
// Symmetrical and brightest in the middle, which makes a flat strip look like a cylinder.
constexpr Paint IVORY_DRUM = Paint::horizontal({{0, 0xE6D3B0}, {0.5, 0xFFFDF5}, {1, 0xE6D3B0}});
constexpr Paint PAPYRUS_DRUM = Paint::horizontal({{0, 0xD2A45C}, {0.5, 0xF8E7B8}, {1, 0xD2A45C}});
// From a centre at (0.5, 0.4) the farthest corners are 0.78 away, within the radius of 0.8, so the
// dark end is just about reached there.
constexpr Paint LAPIS = Paint::radial({{0, 0x2F62E0}, {1, 0x0A1450}}, {0.5, 0.4}, 0.8);
constexpr Paint RUBY = Paint::radial({{0, 0xE0382F}, {1, 0x4D0710}}, {0.5, 0.4}, 0.8);
constexpr Paint JADE = Paint::radial({{0, 0x18A884}, {1, 0x04352E}}, {0.5, 0.4}, 0.8);
constexpr Paint AMETHYST = Paint::radial({{0, 0x9440D8}, {1, 0x280A50}}, {0.5, 0.4}, 0.8);
// With the centre this high, the lower corners are 0.99 away and lie beyond the last stop.
constexpr Paint WINE = Paint::radial({{0, 0xC4163C}, {1, 0x2A0418}}, {0.5, 0.15}, 0.8);
constexpr Paint NIGHT = Paint::radial({{0, 0x5B2BB8}, {1, 0x0D0626}}, {0.5, 0.3}, 0.8);
constexpr Paint SEA = Paint::radial({{0, 0x19A6E0}, {1, 0x04204F}}, {0.5, 0.4}, 0.8);
constexpr Paint ICE = Paint::radial({{0, 0xC9F1FF}, {1, 0x2B7FD0}}, {0.5, 0.4}, 0.8);
constexpr Paint SEPIA = Paint::radial({{0, 0xB9853C}, {1, 0x3A2008}}, {0.5, 0.4}, 0.8);

}  // namespace quenzy::baker
