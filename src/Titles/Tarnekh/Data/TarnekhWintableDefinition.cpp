/*
 * Lays out Tarnekh's paytable: the base class gets the lettering, and the body then adds one block
 * of rows for each symbol or pair of symbols.
 */
#include "Titles/Tarnekh/Data/TarnekhWintableDefinition.hpp"

namespace quenzy {

TarnekhWintableDefinition::TarnekhWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(symbols, {.font = "Dalek",
                                   .fontSize = 13,
                                   .color = {230, 230, 0},
                                   .markerOffset = {3, 0},
                                   .iPhoneMarkerOffset = {3, -2}}) {
    // In each pair the first number falls while the second rises by 20, as from {10000, -567} to
    // {2500, -547}.
    addRows({"tarnekh"}, 560, {{10000, -567}, {2500, -547}, {150, -527}, {10, -507}});
    addRows({"barge"}, 236, {{800, -465}, {125, -445}, {30, -425}, {2, -405}});
    addRows({"scarab"}, 236, {{600, -364}, {100, -344}, {20, -324}, {2, -304}});
    addRows({"horus"}, 575, {{400, -465}, {100, -445}, {20, -425}});
    addRows({"scatter"}, 221, {{300, -567}, {15, -547}, {4, -527}, {2, -507}});
    addRows({"anubis"}, 575, {{200, -364}, {60, -344}, {15, -324}});
    addRows({"hathor"}, 236, {{200, -263}, {60, -243}, {15, -223}});
    // Two symbols that pay alike share one block, which then gets a name of its own.
    addRows({"ace", "king"}, 575, {{125, -263}, {40, -243}, {10, -223}}, "highRoyals");
    addRows({"queen", "jack"}, 236, {{100, -162}, {25, -142}, {5, -122}}, "middleRoyals");
    addRows({"ten", "nine"}, 575, {{75, -162}, {20, -142}, {5, -122}}, "lowRoyals");
    addWildRows(2);
}

}  // namespace quenzy
