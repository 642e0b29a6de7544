#pragma once

#include "Services/GameCoreFiles.hpp"

namespace quenzy {

enum class CardColour { black, red };

constexpr CardColour otherThan(CardColour colour) {
    return colour == CardColour::black ? CardColour::red : CardColour::black;
}

/// One of the four cards that the gamble can turn up.
struct Ace {
    GameCoreFiles::File face;
    /// Its small picture in the history row.
    GameCoreFiles::File miniature;
};

}  // namespace quenzy
