/*
 * Declares the functions that `describe` calls in turn, with one bakery and one set of file names;
 * a new group of screens needs a declaration here and a call there.
 */
#pragma once

#include "Baker/Kit.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy::baker {

void describeLoadScreen(Bakery& bakery, const GameCoreFiles& files);
void describeLobby(Bakery& bakery, const GameCoreFiles& files);
void describeParticles(Bakery& bakery, const GameCoreFiles& files);
void describeDownloadWindow(Bakery& bakery, const GameCoreFiles& files);
void describeOverlays(Bakery& bakery, const GameCoreFiles& files);
void describeHelpSlides(Bakery& bakery, const GameCoreFiles& files);
void describeShop(Bakery& bakery, const GameCoreFiles& files);

}  // namespace quenzy::baker
