#pragma once

#include <span>

#include "Rules/GameResult.hpp"

namespace quenzy {

/// Sorts by ascending win. The order in which this quicksort leaves equal wins decides which of them is
/// shown first and which is animated, so it cannot be swapped for a library sort.
void sortResults(std::span<WinEntry> entries);

}  // namespace quenzy
