#include "Rules/SortResults.hpp"

#include <utility>

namespace quenzy {
namespace {

/// Moves the last entry between the smaller and the bigger wins, and returns where that is.
std::size_t partition(std::span<WinEntry> entries) {
    const std::size_t last = entries.size() - 1;
    const Credits pivot = entries[last].win;
    std::size_t up = 0;
    std::size_t down = last - 1;
    do {
        while (entries[up].win <= pivot && up < last) {
            ++up;
        }
        while (entries[down].win >= pivot && down > 0) {
            --down;
        }
        if (up < down) {
            std::swap(entries[up], entries[down]);
        }
    } while (up < down);

    if (entries[up].win > pivot) {
        std::swap(entries[up], entries[last]);
    }
    return up;
}

}  // namespace

void sortResults(std::span<WinEntry> entries) {
    if (entries.size() > 1) {
        const std::size_t position = partition(entries);
        sortResults(entries.first(position));
        sortResults(entries.subspan(position + 1));
    }
}

}  // namespace quenzy
