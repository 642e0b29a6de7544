/*
 * Builds the paytable in blocks of one or two symbols until all thirteen symbols of
 * SymbolsSablinor are covered, and adds the wild rows last. Within a block the second number rises
 * by 24 from pair to pair, so an added pair should continue that step: nine goes -196, -172, -148,
 * -124.
 */
#include "Titles/Sablinor/Data/SablinorWintableDefinition.hpp"

namespace quenzy {

SablinorWintableDefinition::SablinorWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(
          symbols,
          {.fontSize = 15, .color = {255, 255, 255}, .markerOffset = {3, 0}, .iPhoneMarkerOffset = {3, 0}}) {
    addRows({"shark"}, 250, {{9000, -531}, {2500, -507}, {250, -483}});
    addRows({"shell"}, 505, {{750, -531}, {150, -507}, {25, -483}});
    addRows({"star"}, 759, {{750, -531}, {150, -507}, {25, -483}});
    addRows({"horse"}, 251, {{400, -419}, {100, -395}, {20, -371}});
    addRows({"fish"}, 505, {{300, -419}, {100, -395}, {20, -371}});
    addRows({"anchor"}, 759, {{300, -419}, {80, -395}, {20, -371}});
    addRows({"king", "ace"}, 251, {{125, -307}, {50, -283}, {10, -259}}, "highRoyals");
    addRows({"queen"}, 505, {{100, -307}, {40, -283}, {5, -259}});
    addRows({"jack"}, 759, {{100, -307}, {30, -283}, {5, -259}});
    addRows({"nine"}, 251, {{100, -196}, {25, -172}, {5, -148}, {2, -124}});
    addRows({"ten"}, 505, {{100, -196}, {25, -172}, {5, -148}});
    addRows({"scatter"}, 759, {{500, -196}, {25, -172}, {5, -148}, {2, -124}});
    addWildRows(2);
}

}  // namespace quenzy
