/*
 * Lays out the paytable as blocks of values in three columns, at 265, 515 and 765, and in four
 * bands 100 apart. Symbols are named by their keys in the symbol set, so a renamed symbol must be
 * renamed here too.
 */
#include "Titles/Tazzuko/Data/TazzukoWintableDefinition.hpp"

namespace quenzy {

TazzukoWintableDefinition::TazzukoWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(symbols, {.font = "Western",
                                   .fontSize = 20,
                                   .color = {0, 0, 0},
                                   .markerOffset = {7, 1},
                                   .iPhoneMarkerOffset = {7, -2},
                                   .iPhoneValueShift = 1}) {
    // Each pair holds a value and its height, from the highest value down: 9000 at -501, then 2500
    // at -477.
    addRows({"mouse"}, 265, {{9000, -501}, {2500, -477}, {250, -452}});
    addRows({"sun"}, 515, {{1000, -501}, {150, -477}, {30, -452}});
    addRows({"maracas"}, 765, {{750, -501}, {150, -477}, {25, -452}});
    addRows({"paprika"}, 265, {{400, -401}, {100, -377}, {20, -351}});
    addRows({"corn"}, 515, {{300, -401}, {100, -377}, {20, -351}});
    addRows({"cactus"}, 765, {{300, -401}, {80, -377}, {20, -351}});
    // King and ace pay alike and share one block.
    addRows({"king", "ace"}, 265, {{125, -301}, {50, -278}, {10, -253}}, "highRoyals");
    addRows({"queen"}, 515, {{100, -301}, {40, -278}, {5, -253}});
    addRows({"jack"}, 765, {{100, -301}, {30, -278}, {5, -253}});
    addRows({"nine"}, 265, {{100, -201}, {25, -177}, {5, -151}, {2, -127}});
    addRows({"ten"}, 515, {{100, -201}, {25, -177}, {5, -151}});
    addRows({"scatter"}, 765, {{500, -201}, {25, -177}, {5, -151}, {2, -127}});
    addWildRows(2);
}

}  // namespace quenzy
