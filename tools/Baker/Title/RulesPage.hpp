#pragma once

#include "Baker/Kit/Plates.hpp"
#include "Baker/Title/Title.hpp"

namespace quenzy::baker {

/// One card of the rules page.
struct Rule {
    std::string heading;
    std::string words;
    /// Keys of the symbols shown beside the words.
    std::vector<std::string> symbols;
    /// Shown instead of symbols.
    Once picture;
};

/// The card on the gamble, which is the same in every title.
Rule doubleUpRule();

struct RulesLook {
    Plate panel;
    Lettering heading = caption(20, GOLD);
    /// Made smaller where a card's words need it; an error below 13.
    Lettering words{.font = Typeface::SansBold, .size = 16, .leading = 1.22};
    /// Of the line diagrams.
    Lettering number = caption(15);
    Paint cell = WHITE.faded(0.16);
    Paint litCell = GOLD;
    Color line = 0xFF3B4E;
};

/// Cards of equal size in a grid that fills the area; a short last row is stretched.
void drawRules(Image& page, const Title& title, Box area, const std::vector<Rule>& rules,
               const RulesLook& look, int columns = 2);

/// One panel with a numbered diagram of each line that can be played.
void drawLines(Image& page, const Title& title, Box area, const RulesLook& look, int columns = 9);

}  // namespace quenzy::baker
