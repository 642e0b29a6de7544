#pragma once

#include <cstddef>
#include <iterator>

namespace quenzy {

/// Reels, rows, lines, stops and symbols count from 1. This is where such a number becomes an index.
/// Throws std::out_of_range when the list has no such element.
template <typename List>
constexpr decltype(auto) numbered(List& list, int number) {
    return list.at(static_cast<std::size_t>(number - 1));
}

/// The number of a list's last element.
template <typename List>
constexpr int lastNumber(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace quenzy
