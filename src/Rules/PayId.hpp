#pragma once

#include <string>

namespace quenzy {

/// Names a winning combination in a paytable.
struct PayId {
    int count = 0;
    int symbol = 0;
    int multi = 1;  ///< The title's wild multiplier when a wild helped to form the run, else 1.

    /// The three numbers written together: "391" is three of symbol 9.
    [[nodiscard]] std::string text() const {
        return std::to_string(count) + std::to_string(symbol) + std::to_string(multi);
    }

    bool operator==(const PayId&) const = default;
};

}  // namespace quenzy
