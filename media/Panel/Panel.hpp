#pragma once

#include "Baker/Kit.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy::baker {

/// The dark lacquer that the panel is made of, and its trim.
constexpr Paint LACQUER = Paint::vertical({{0, 0x3B3466}, {0.2, 0x221C48}, {1, 0x0C0920}});
constexpr Color TRIM = 0x8C7BE0;
constexpr Color INK = 0x1A1040;

void describeBar(Bakery& bakery, const GameCoreFiles& files);
void describeSideMeters(Bakery& bakery, const GameCoreFiles& files);
void describeBadges(Bakery& bakery, const GameCoreFiles& files);

}  // namespace quenzy::baker
