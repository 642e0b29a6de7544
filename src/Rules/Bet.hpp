#pragma once

#include "Rules/Credits.hpp"

namespace quenzy {

/// What a spin is played for: a number of lines, each at the same line bet.
struct Bet {
    int winline = 0;  ///< The number of lines played, from the first.
    Credits linebet;  ///< The credits on each.

    /// What the lines cost together.
    [[nodiscard]] constexpr Credits total() const { return linebet * winline; }

    friend constexpr bool operator==(const Bet&, const Bet&) = default;
};

}  // namespace quenzy
