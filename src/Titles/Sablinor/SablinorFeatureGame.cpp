/*
 * Gives FeatureBanner the fixed look of Sablinor's banner; the class adds no behaviour of its own.
 */
#include "Titles/Sablinor/SablinorFeatureGame.hpp"

namespace quenzy {
namespace {

/// Edged in the deep water of the banner, as the title's other lettering is.
constexpr TextOutline EDGE{{2, 26, 52}, 2};
constexpr TextStyle BANNER_STYLE{.font = Font::SystemBold, .size = 25, .outline = EDGE};

// Each caption and the value below it share an x, 255 for the games and 550 for the win, so they
// have to be moved in pairs. The closing total keeps the edge's colour but widens it from 2 to 3.
FeatureBannerLook look() {
    return {
        .style = BANNER_STYLE,
        .captions = {{"Feature games", {255, 20}}, {"Feature win", {550, 20}}},
        .counter = {"", {255, 45}},
        .total = {"", {550, 45}},
        .maxWidth = 190,
        .soundsTakes = true,
        .closing = {.picture = {Anchor::TOP_LEFT, {145, 100}},
                    .total = {Anchor::TOP_CENTRE, {400, 260}},
                    .style = {.font = Font::SystemBold, .size = 45, .outline = TextOutline{EDGE.color, 3}}}};
}

}  // namespace

SablinorFeatureGame::SablinorFeatureGame(int games, Group& parent, const SymbolSet& symbols)
    : FeatureBanner(games, parent, symbols, look()) {}

}  // namespace quenzy
