#pragma once

#include <string>

#include "Rules/Credits.hpp"

namespace quenzy {

/// Books one title's statistics.
class TitleMeters {
public:
    explicit TitleMeters(std::string key) : key_(std::move(key)) {}

    /// Counts a paid game and its bet: both, or neither.
    void bookSpin(Credits totalBet) const;
    void bookWin(Credits win) const;

private:
    std::string key_;
};

}  // namespace quenzy
