/*
 * Fills the paytable in the constructor, one call for each block of rows. A call names the symbols
 * that share the block and lists number pairs, with the largest pay first; the second number of
 * each pair rises by 35 from row to row, as from -511 to -476.
 */
#include "Titles/Ostrevin/Data/OstrevinWintableDefinition.hpp"

namespace quenzy {

OstrevinWintableDefinition::OstrevinWintableDefinition(const SymbolSet& symbols)
    : WintableDefinition(symbols, {.font = "Corvanne",
                                   .fontSize = 32,
                                   .color = {255, 255, 255},
                                   .markerOffset = {3, -2},
                                   .iPhoneMarkerOffset = {3, -5},
                                   .iPhoneValueShift = 1}) {
    addRows({"mona"}, 180, {{5000, -511}, {1000, -476}, {100, -441}, {10, -406}});
    addRows({"circle"}, 750, {{2000, -511}, {400, -476}, {40, -441}, {5, -406}});
    addRows({"boat"}, 170, {{750, -331}, {100, -296}, {30, -261}, {5, -226}});
    addRows({"scatter"}, 455, {{200, -338}, {20, -303}, {2, -268}});
    addRows({"fly"}, 710, {{750, -331}, {100, -296}, {30, -261}, {5, -226}});
    // King and ace share one block, so a changed pay applies to both.
    addRows({"king", "ace"}, 170, {{150, -127}, {40, -92}, {5, -57}}, "highRoyals");
    addRows({"queen", "ten", "jack"}, 710, {{100, -127}, {25, -92}, {5, -57}}, "lowRoyals");
}

}  // namespace quenzy
