/*
 * Lists the pays of Chezzaro's eight symbols in two columns, at 355 and 779, with the height at
 * which each value stands.
 */
#include "Titles/Chezzaro/Data/ChezzaroWintableDefinition.hpp"

namespace quenzy {

ChezzaroWintableDefinition::ChezzaroWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(symbols, {.fontSize = 20,
                                   .color = {250, 250, 250},
                                   .markerOffset = {10, 0},
                                   .iPhoneMarkerOffset = {10, -2}}) {
    // Pays run from the highest down, each with its own height: 5000 at -519, then 1000 at -490.
    // Cherry has a fourth pay; the other symbols have three.
    addRows({"seven"}, 355, {{5000, -519}, {1000, -490}, {100, -458}});
    addRows({"melon"}, 779, {{750, -472}, {200, -441}, {50, -410}});
    addRows({"grape"}, 355, {{500, -353}, {200, -322}, {50, -291}});
    addRows({"plum"}, 779, {{250, -353}, {75, -322}, {25, -291}});
    addRows({"orange"}, 355, {{200, -235}, {75, -204}, {25, -173}});
    addRows({"lemon"}, 779, {{150, -235}, {50, -204}, {10, -173}});
    addRows({"cherry"}, 355, {{100, -117}, {50, -86}, {10, -55}, {5, -25}});
    addRows({"scatter"}, 779, {{100, -117}, {10, -86}, {2, -55}});
}

}  // namespace quenzy
