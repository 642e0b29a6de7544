#pragma once

#include "Rules/WinlineLayout.hpp"

namespace quenzy {

/// Bravlet's five lines: the three rows and the two diagonals.
class BravletWinlineLayout final : public WinlineLayout {
public:
    BravletWinlineLayout() : WinlineLayout({"MMM", "TTT", "BBB", "TMB", "BMT"}) {}
};

}  // namespace quenzy
