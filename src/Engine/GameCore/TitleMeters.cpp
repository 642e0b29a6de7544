/*
 * Adds a title's paid games, bets and wins to the stored meters under the title's key.
 */
#include "Engine/GameCore/TitleMeters.hpp"

#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/MeterStore.hpp"

namespace quenzy {

void TitleMeters::bookSpin(Credits totalBet) const {
    // The transaction keeps the count of games and the total bet in step if the second write
    // throws.
    GameDB::getInstance().doInTransaction([&] {
        MeterStore::getInstance().addToMeter(key_, MeterStore::METER_GAMES_PLAYED, 1);
        MeterStore::getInstance().addToCreditMeter(key_, MeterStore::METER_TOTAL_BET, totalBet);
    });
}

void TitleMeters::bookWin(Credits win) const {
    MeterStore::getInstance().addToCreditMeter(key_, MeterStore::METER_TOTAL_WIN, win);
}

}  // namespace quenzy
