/*
 * Supplies the font, captions, positions and widths with which the shared FeatureBanner base draws
 * itself for this title. The constructor passes them on with the caller's arguments and adds no
 * behaviour of its own.
 */
#include "Titles/Tazzuko/TazzukoFeatureGame.hpp"

namespace quenzy {
namespace {

FeatureBannerLook look() {
    // The counter and the total share the x of their captions and lie 31 further along y: 27 + 31
    // = 58.
    return {.style = {.font = Font::Western, .size = 30, .color = BLACK},
            .captions = {{"Feature games", {140, 27}}, {"Feature win", {650, 27}}},
            .counter = {"", {140, 58}},
            .total = {"", {650, 58}},
            .maxWidth = 230,
            .iPhoneShift = 4,
            .closing = {.picture = {Anchor::CENTRE, {400, 280}},
                        .total = {Anchor::CENTRE, {400, 358}},
                        .style = {.font = Font::Western, .size = 60},
                        .maxWidth = 350,
                        .iPhoneShift = 8}};
}

}  // namespace

TazzukoFeatureGame::TazzukoFeatureGame(int games, Group& parent, const SymbolSet& symbols)
    : FeatureBanner(games, parent, symbols, look()) {}

}  // namespace quenzy
