/*
 * Builds the paytable by handing the base class its text style and then adding one block of rows
 * for each symbol or group of symbols. The seal halves and the sunset get no rows here.
 */
#include "Titles/Quimbly/Data/QuimblyWintableDefinition.hpp"

namespace quenzy {

QuimblyWintableDefinition::QuimblyWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(symbols, {.font = "IglooLaser",
                                   .fontSize = 23,
                                   .color = {186, 0, 121},
                                   .markerOffset = {10, -2},
                                   .iPhoneMarkerOffset = {10, -2}}) {
    addRows({"penguin"}, 240, {{2000, -529}, {200, -503}, {40, -477}, {2, -451}});
    addRows({"eskimo"}, 502, {{800, -529}, {100, -503}, {20, -477}, {2, -451}});
    addRows({"igloo"}, 763, {{300, -529}, {50, -503}, {15, -477}, {2, -451}});
    addRows({"bucket"}, 227, {{120, -354}, {40, -321}, {8, -288}});
    addRows({"scatter"}, 520, {{12, -350}, {8, -317}, {2, -284}});
    addRows({"kayak"}, 763, {{120, -354}, {40, -321}, {8, -288}});
    // King and queen share one set of pairs, so this block passes a name of its own; the blocks
    // with one symbol pass none.
    addRows({"king", "queen"}, 375, {{80, -194}, {20, -170}, {5, -146}}, "highRoyals");
    addRows({"jack", "ten"}, 763, {{60, -194}, {10, -170}, {5, -146}}, "lowRoyals");
    renameRow("threeIgloo", "treeIgloo");
}

}  // namespace quenzy
