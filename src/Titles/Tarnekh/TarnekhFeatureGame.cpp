/*
 * Describes a feature game banner purely as data: look() fills in a FeatureBannerLook and the
 * constructor hands it to FeatureBanner, so a change of layout is made in that one function.
 */
#include "Titles/Tarnekh/TarnekhFeatureGame.hpp"

namespace quenzy {
namespace {

/// A gilt edge, as the frames of the title's plates have.
constexpr TextOutline EDGE{{120, 70, 10}, 2};

// The closing style borrows only the colour of EDGE: its outline is 3 wide instead of 2, on type
// of size 45 instead of 25.
FeatureBannerLook look() {
    return {.style = {.font = Font::Dalek, .size = 25, .embossed = true, .outline = EDGE},
            .counter = {"Feature game ", {400, 40}},
            .total = {"Feature win ", {400, 70}},
            .maxWidth = 270,
            .flyInPoint = Vec2{490, 70},
            .closing = {.picture = {Anchor::TOP_LEFT, {145, 100}},
                        .total = {Anchor::TOP_CENTRE, {400, 300}},
                        .style = {.font = Font::Dalek, .size = 45, .outline = TextOutline{EDGE.color, 3}},
                        .stay = 4500ms}};
}

}  // namespace

TarnekhFeatureGame::TarnekhFeatureGame(int games, Group& parent, const SymbolSet& symbols)
    : FeatureBanner(games, parent, symbols, look()) {}

}  // namespace quenzy
