// The pictures of everything round the titles: load screen, lobby, overlays, download window and shop.

#include "Screens/Screens.hpp"

namespace quenzy::baker {

void describe(Bakery& bakery) {
    const GameCoreFiles files;
    describeLoadScreen(bakery, files);
    describeLobby(bakery, files);
    describeParticles(bakery, files);
    describeDownloadWindow(bakery, files);
    describeOverlays(bakery, files);
    describeHelpSlides(bakery, files);
    describeShop(bakery, files);
}

}  // namespace quenzy::baker
