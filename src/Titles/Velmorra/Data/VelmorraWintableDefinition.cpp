/*
 * Fills the paytable block by block after giving the base its text style. Within a block the first
 * number of each pair falls while the second rises: ghost goes from 2000 at -530 to 2 at -452, in
 * steps of 26.
 */
#include "Titles/Velmorra/Data/VelmorraWintableDefinition.hpp"

namespace quenzy {

VelmorraWintableDefinition::VelmorraWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(symbols, {.font = "Blood Of Dracula",
                                   .fontSize = 18,
                                   .color = {204, 17, 0},
                                   .markerOffset = {10, -2},
                                   .iPhoneMarkerOffset = {10, -2}}) {
    addRows({"ghost"}, 235, {{2000, -530}, {200, -504}, {40, -478}, {2, -452}});
    addRows({"cat"}, 497, {{800, -530}, {100, -504}, {20, -478}, {2, -452}});
    addRows({"witch"}, 762, {{300, -530}, {50, -504}, {15, -478}, {2, -452}});
    addRows({"tombstone"}, 235, {{120, -360}, {40, -324}, {8, -286}});
    addRows({"scatter"}, 497, {{12, -360}, {8, -324}, {2, -286}});
    addRows({"web"}, 762, {{120, -360}, {40, -324}, {8, -286}});
    // Two symbols share this block, so it carries a name of its own.
    addRows({"king", "queen"}, 365, {{80, -200}, {20, -171}, {5, -144}}, "highRoyals");
    addRows({"jack", "ten"}, 755, {{60, -200}, {10, -171}, {5, -144}}, "lowRoyals");
    // Has to follow the witch block, since a row must exist before it can be renamed.
    renameRow("threeWitch", "treeWitch");
}

}  // namespace quenzy
