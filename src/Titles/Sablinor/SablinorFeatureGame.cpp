#include "Titles/Sablinor/SablinorFeatureGame.hpp"

namespace quenzy {
namespace {

constexpr TextStyle BANNER_STYLE{.font = Font::SystemBold, .size = 25};

FeatureBannerLook look() {
    return {.style = BANNER_STYLE,
            .captions = {{"Feature games", {255, 20}}, {"Feature win", {550, 20}}},
            .counter = {"", {255, 45}},
            .total = {"", {550, 45}},
            .maxWidth = 190,
            .soundsTakes = true,
            .closing = {.picture = {Anchor::TOP_LEFT, {145, 100}},
                        .total = {Anchor::TOP_CENTRE, {400, 260}},
                        .style = {.font = Font::SystemBold, .size = 45}}};
}

}  // namespace

SablinorFeatureGame::SablinorFeatureGame(int games, Group& parent, const SymbolSet& symbols)
    : FeatureBanner(games, parent, symbols, look()) {}

}  // namespace quenzy
