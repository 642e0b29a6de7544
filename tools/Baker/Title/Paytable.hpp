#pragma once

#include <cstdint>

#include "Baker/Kit/Plates.hpp"
#include "Baker/Title/Title.hpp"

namespace quenzy::baker {

/// The rows that some symbols share. Positions are on the paytable picture.
struct PayBlock {
    struct Row {
        int count = 0;
        /// The right edge and centre height of the value, which the game writes.
        Point value;
        std::int64_t betMulti;
    };
    std::vector<std::string> keys;
    std::vector<Row> rows;
};

std::vector<PayBlock> payBlocks(const Title& title);

/// Each block is a panel with its symbols on the left and one strip per row on the right.
struct PaytableLook {
    /// Of a panel, measured leftwards from its right edge.
    double width = 240;
    /// Of a strip, which holds the count and the value. Values reach seven digits.
    double stripWidth = 130;
    /// Between the strips and the panel's right edge, and its top and bottom.
    Point padding{8, 8};
    Plate panel;
    /// Choose it so that the title's value colour can be read on it.
    Paint strip = BLACK.faded(0.45);
    Lettering count = caption(17, GOLD);
    /// Panels that differ from the rule, by their first symbol's key. The strips stay where they are,
    /// and the symbols take the side of them, left, right, above or below, where they are largest.
    std::map<std::string, Box> panels;
};

/// Draws all blocks on the page. Fails on panels that overlap, leave the page or do not hold their values.
void drawPaytable(Image& page, const Title& title, const PaytableLook& look);

/// The "marker" picture: it lights up exactly one strip, under the value and over the count.
Image payMarker(const Title& title, const PaytableLook& look, Color light);

/// Draws the symbols side by side, as large as fits the box; they overlap a little when room is short.
void drawSymbols(Image& page, const Title& title, const std::vector<std::string>& keys, Box box);

}  // namespace quenzy::baker
