#pragma once

#include <gmock/gmock.h>

#include "Services/Persistence/DbError.hpp"
#include "Services/Services.hpp"
#include "Support/Documents.hpp"
#include "Support/ErrorReports.hpp"

namespace quenzy::test {

/// Services that a test starts when it has laid out the files, and starts again as often as it likes.
class PersistenceFixture : public testing::Test {
protected:
    void restart(AppSettings settings = {}) { services.emplace(std::move(settings)).startStores(); }

    static GameDB& db() { return GameDB::getInstance(); }
    static MeterStore& meters() { return MeterStore::getInstance(); }
    static SettingsStore& settings() { return SettingsStore::getInstance(); }
    static std::string select(const Query& query) {
        return toText(db().selectUniqueResult(query).value_or("no row"));
    }

    /// Every meter as "game/meter=value", sorted, with a blank after each.
    static std::string allMeters() {
        return select(
            "SELECT group_concat(line, '') FROM "
            "(SELECT game || '/' || meter || '=' || meter_value || ' ' AS line FROM tbl_meter ORDER BY 1)");
    }

    Headless platform;
    std::optional<Services> services{std::in_place};
};

/// What the older version left behind of a player with some history.
inline Documents olderVersionFiles() {
    return {{"credits.ini", "Credits: 5000"},
            {"CollectFreeCredits.ini", "2500\n"},
            {"timestamp.ini", "1350000000"},
            {"mystery.ini", ""},
            {"chezzaroData.ini", "totalBet 7\r\ntotalWin 80\r\nstray\r\ntotalGames many\r\ntotalBet 120\r\n"},
            {"sablinorData.ini", "gameOpened 3"},
            {"device.ini", "ORVALT - an old registration"},
            {"user.nfo", "player-one"},
            {"options.ini", "turbo=on\nsound=off\n"}};
}

}  // namespace quenzy::test
