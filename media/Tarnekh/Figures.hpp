#pragma once

#include "Tarnekh/Inlay.hpp"

/// The figures of the high symbols. Each fills a square of `size`, in an image with a margin round it.
namespace quenzy::baker::temple {

/// The golden mask.
Image pharaoh(double size);
/// `wink` closes one eye, from 0 to 1.
Image hathor(double size, double wink = 0);
/// `gape` opens his jaws, from 0 to 1.
Image anubis(double size, double gape = 0);
/// `downstroke` lowers its wings, from 0 to 1.
Image falcon(double size, double downstroke = 0);
/// `spread` opens its shell and unfolds its wings, from 0 to 1.
Image scarab(double size, double spread = 0);
/// The oars and the sail go through one stroke as `phase` runs from 0 to 1.
Image barge(double size, double phase = 0);
/// `lift` raises the capstone, from 0 to 1.
Image pyramid(double size, double lift = 0);

}  // namespace quenzy::baker::temple
