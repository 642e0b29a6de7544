#pragma once

#include "Baker/Kit.hpp"

/// The five lines: a numbered lamp at each end, and the beam that joins the lamps of a line that has won.
namespace quenzy::baker::lines {

Color colorOf(int line);
Image lamp(int line, bool lit);
/// A lit lamp as the game lays it at either end of a line that has won.
Image badge(int line);
Image beam(double length);

/// Draws the dark lamps, on which the game lays the lit ones.
void drawLamps(Image& page);
/// Draws the painted track of each line from lamp to lamp.
void drawTracks(Image& page);

}  // namespace quenzy::baker::lines
