#pragma once

#include "Baker/Kit/Palette.hpp"
#include "Baker/Title/Title.hpp"

/// What surrounds the reels on the game page. The panel covers that page below y 517, and its meters
/// stand left of x 52 and right of x 748, below y 135.
namespace quenzy::baker {

struct Cabinet {
    /// Fills the gaps between the reels; none leaves the page showing there.
    Paint body = 0x1A0A10;
    /// How far the body reaches beyond the reels.
    double margin = 7;
    Paint rim = GOLD;
    double rimWidth = 5;
    double radius = 9;
};

/// Cuts the reel windows into the page and frames them. What is drawn afterwards hangs over the reels.
void mountReels(Image& page, const Title& title, const Cabinet& cabinet = {});

/// Lays the shadow and the glare over a window that make its reel look like a drum behind glass.
void shadeDrum(Image& image, Box window, Color shadow, double glare);

/// The "slot" picture: that shade, for one reel.
Image drumShade(const Title& title, Color shadow = BLACK.faded(0.6), double glare = 0.16);

/// The "frame" or "frameScatter" picture: a glowing band just inside the size.
Image winFrame(Size size, Color light, const Paint& band = GOLD, double radius = 13);

}  // namespace quenzy::baker
