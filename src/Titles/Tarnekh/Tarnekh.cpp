/*
 * Sets up the Tarnekh title: two fires that burn from the start, and a banner for the feature
 * games that were won.
 */
#include "Titles/Tarnekh/Tarnekh.hpp"

#include "Services/Util/Animations.hpp"
#include "Titles/Tarnekh/TarnekhFeatureGame.hpp"

namespace quenzy {

Tarnekh::Tarnekh(TitleSetup setup) : FeatureTitle(std::move(setup), {.lightsSpinEarly = false}) {
    lightFire("fireL", "fireLeft", {109, 49});
    lightFire("fireR", "fireRight", {692, 49});
}

std::unique_ptr<FeatureBanner> Tarnekh::makeBanner(const BonusResult& award) {
    return std::make_unique<TarnekhFeatureGame>(award.featureGamesWon, backgroundDG(), symbols());
}

// `sheet` must be a key that SymbolsTarnekh adds to `gameGraphics`. The sprite goes into the
// effects group, so the title keeps no hold of its own on it.
void Tarnekh::lightFire(std::string_view sheet, std::string sequence, Vec2 centre) const {
    effectsDG()
        .add(newAnimation(
            symbols().gameGraphics.sprite(sheet),
            {.sequenceName = std::move(sequence), .baseDir = folderOf(symbols()), .centre = centre}))
        ->play();
}

}  // namespace quenzy
