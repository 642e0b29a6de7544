// The pictures of the game panels, and the marks on multiplied wins.

#include "Panel.hpp"

namespace quenzy::baker {

void describe(Bakery& bakery) {
    const GameCoreFiles files;
    describeBar(bakery, files);
    describeSideMeters(bakery, files);
    describeBadges(bakery, files);
}

}  // namespace quenzy::baker
