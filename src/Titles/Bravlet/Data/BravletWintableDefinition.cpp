/*
 * Lists one pay for each of Bravlet's nine symbols, with the place of its value, and passes the
 * text style and marker boxes to the base class.
 */
#include "Titles/Bravlet/Data/BravletWintableDefinition.hpp"

namespace quenzy {

BravletWintableDefinition::BravletWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(
          symbols, {.font = "Pellfast",
                    .fontSize = 52,
                    .color = {255, 235, 215},
                    .valuesStandOnY = true,
                    .markerBoxes = {{"markerLong", 600, {-218, -75}}, {"markerShort", 800, {-196, -65}}}}) {
    // The right edge of this column is at 380, and the star's 200 stands at -408.
    addRows({"star"}, 380, {{200, -408}});
    addRows({"seven"}, 380, {{40, -315}});
    addRows({"melon"}, 380, {{20, -220}});
    addRows({"grape"}, 380, {{16, -127}});
    addRows({"bell"}, 750, {{16, -418}});
    addRows({"plum"}, 750, {{8, -343}});
    addRows({"orange"}, 750, {{8, -269}});
    addRows({"lemon"}, 750, {{8, -195}});
    addRows({"cherry"}, 750, {{8, -121}});
}

}  // namespace quenzy
