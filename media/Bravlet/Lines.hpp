#pragma once

#include "Baker/Kit.hpp"

/// The five lines: a numbered lamp at each end, and the beam that joins the lamps of a line that has won.
namespace quenzy::baker::lines {

Color colorOf(int line);
Image lamp(int line, bool lit);
Image beam(double length, Color color);

/// Draws the dark lamps, on which the game lays the lit ones.
void drawLamps(Image& page);
/// Draws the painted track of each line from lamp to lamp.
void drawTracks(Image& page);

}  // namespace quenzy::baker::lines
