#pragma once

#include "Baker/Kit.hpp"

/// Who and what haunts Velmorra. `size` is the width of the figure's sheet; amounts run from 0 to 1.
namespace quenzy::baker::spooks {

/// `drift` is the phase of the wave that runs through its sheet.
Image ghost(double size, double drift = 0, double fright = 0);
Image pumpkin(double size, double laugh = 0);
/// `risen` brings up a bony hand.
Image tombstone(double size, double risen = 0);
/// `swish` runs from -1 to 1.
Image cat(double size, double swish = 0, double meow = 0);
Image witch(double size, double cackle = 0);
Image spider(double size, double kick = 0);
/// The head, from the front.
Image werewolf(double size, double roar = 0);
/// The whole wolf, seated, from the side.
Image wolf(double size, double raised, double howl, double wag);
Image skull(double size);

}  // namespace quenzy::baker::spooks
