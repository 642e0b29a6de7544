/*
 * Shows the feature games' banner with the large picture of the drawn symbol, and starts that
 * symbol's expansion after a spin. The title calls extendSymbols while a result stands on the
 * reels, then waits for a message to say how to go on. The feature symbol is fixed at
 * construction, so it stays the same through a retrigger, which keeps this banner.
 */
#include "Titles/Ostrevin/OstrevinFeatureGame.hpp"

#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Engine/GameCore/WintableDisplay.hpp"
#include "Platform/Scene/Image.hpp"
#include "Titles/Ostrevin/Data/SymbolsOstrevin.hpp"

namespace quenzy {
namespace {

constexpr Color INK{8, 37, 103};
constexpr Color HEADING{25, 25, 112};
constexpr Vec2 SYMBOL_TOP{400, 10};

FeatureBannerLook look() {
    // Each label keeps clear of its plate's gilt rim: the plates are 268 wide and 92 high. The captions are
    // small enough that "Feature win" ends left of where the autoplay badge stands.
    return {.style = {.font = Font::Corvanne, .size = 40, .color = INK},
            .captions = {{"Feature games", {150, 35}, HEADING}, {"Feature win", {650, 35}}},
            .captionSize = 25,
            .counter = {"", {150, 76}},
            .total = {"", {650, 76}},
            .maxWidth = 232,
            .iPhoneShift = 5,
            .flyInSize = 25,
            .soundsTakes = true,
            .closing = {.picture = {Anchor::CENTRE, {400, 300}},
                        .total = {Anchor::CENTRE, {400, 313}},
                        .style = {.font = Font::Corvanne, .size = 60},
                        .maxWidth = 330,
                        .iPhoneShift = 6}};
}

}  // namespace

// featureSymbol must be 1 to 9, as the scatter has no large picture. The sounds are kept through
// files_.
OstrevinFeatureGame::OstrevinFeatureGame(int games, Group& parent, const SymbolSet& symbols,
                                         int featureSymbol)
    : FeatureBanner(games, parent, symbols, look()),
      symbols_(symbols),
      featureSymbol_(featureSymbol),
      files_(symbols),
      sounds_{.grey = files_.keepSound(symbols.featureGame.audio("audioShowGraySymbols")),
              .copy = files_.keepSound(symbols.featureGame.audio("audioShowWinImage"))} {
    const std::string& large = SymbolsOstrevin::largePicture(symbols, symbols.mapDef(featureSymbol));
    featureDG().make<Image>(files_[large])->place(Anchor::TOP_CENTRE, SYMBOL_TOP);
}

void OstrevinFeatureGame::extendSymbols(const ExpansionStage& stage, const WintableDisplay& wintable) {
    // The previous spin's expansion goes first, so that none is left over when this result has
    // nothing to expand.
    expansion_.reset();
    const std::optional<Expansion> found =
        findExpansion(stage.result.finals, featureSymbol_, wintable.definition());
    if (!found) {
        // Sent before this call returns. The title then goes on to the next game if the spin won
        // nothing, or else to the win it already has.
        FeatureGameMessage::dispatchMessage(FeatureGameMessage::Id::specialGameOverNoWin);
        return;
    }
    expansion_.emplace(symbols_, stage, *found, sounds_);
}

}  // namespace quenzy
