#pragma once

#include <optional>
#include <string>

#include "Rules/BonusResult.hpp"
#include "Rules/Credits.hpp"

namespace quenzy::soak {

/// The balance that the player is owed, kept apart from the game's own booking: from the grants, the
/// bets, and the wins that the soak priced itself from each outcome. It is compared with the stored
/// balance at quiet moments, when every win of the play since the last one has been collected or lost.
///
/// Play without a gamble, a bonus or a restart must match to the credit. A gamble, a bonus multiplier or
/// an interrupted game leaves a range: nothing up to the wins doubled by each gamble won.
class Ledger {
public:
    explicit Ledger(Credits opening) : balance_(opening) {}

    void bet(Credits stake) { bets_ += stake; }
    void win(Credits amount) { wins_ += amount; }
    void grant(Credits amount) { grants_ += amount; }
    void gamble(bool won);
    void bonus(const BonusResult& award);
    /// The app went down in the middle of a game.
    void interrupt() { isExact_ = false; }

    /// Compares with the stored balance and starts the next stretch of play from it. Answers what is
    /// wrong, if anything.
    std::optional<std::string> settle(Credits stored);

    Credits balance() const { return balance_; }

private:
    Credits highestCredit() const;

    Credits balance_;
    Credits bets_;
    Credits wins_;
    Credits grants_;
    int gamblesWon_ = 0;
    std::int64_t multiplier_ = 1;
    bool isExact_ = true;
};

}  // namespace quenzy::soak
