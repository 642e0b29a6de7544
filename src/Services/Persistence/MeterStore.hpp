#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Rules/Credits.hpp"
#include "Services/Persistence/ChecksummedStore.hpp"

namespace quenzy {

class LegacyDataStore;

/// The balance and the statistics: one checksummed number per game key and meter name. A meter that was
/// changed from outside stays usable, and stays untrusted for good.
class MeterStore : public ChecksummedStore<MeterStore> {
public:
    /// The game key of the meters that belong to no title.
    static constexpr std::string_view GAME_MACHINE = "ALL_GAMES";

    static constexpr std::string_view METER_CREDITS = "CREDITS";
    static constexpr std::string_view METER_COLLECT = "COLLECT_BONUS";
    static constexpr std::string_view METER_COLLECT_TIMESTAMP = "COLLECT_TIMESTAMP";
    static constexpr std::string_view METER_TOTAL_IN = "TOTAL_IN";
    static constexpr std::string_view METER_TOTAL_COLLECT = "TOTAL_COLLECT";
    static constexpr std::string_view METER_NUMBER_OF_COLLECTS = "NUMBER_OF_COLLECTS";
    static constexpr std::string_view METER_NUMBER_OF_MYSTERY_PURCHASES = "NUMBER_OF_MYSTERY_PURCHASES";
    static constexpr std::string_view METER_GAME_OPENED = "GAME_OPENED";
    static constexpr std::string_view METER_GAMES_PLAYED = "GAMES_PLAYED";
    static constexpr std::string_view METER_TOTAL_BET = "TOTAL_BET";
    static constexpr std::string_view METER_TOTAL_WIN = "TOTAL_WIN";

    /// Checks every row. Without a balance it imports the older version's files, or their defaults.
    explicit MeterStore(GameDB& db);

    /// Absent until its first write. A row that holds no number reads as 0.
    std::optional<std::int64_t> getMeter(std::string_view game, std::string_view meter);
    // The writes answer the new value.
    std::int64_t setMeter(std::string_view game, std::string_view meter, std::int64_t value);
    std::int64_t addToMeter(std::string_view game, std::string_view meter, std::int64_t delta);

    // The same for a meter of credits, which is stored as its number. An absent one reads as none.
    Credits getCreditMeter(std::string_view game, std::string_view meter) {
        return Credits{getMeter(game, meter).value_or(0)};
    }
    Credits setCreditMeter(std::string_view game, std::string_view meter, Credits value) {
        return Credits{setMeter(game, meter, value.count())};
    }
    Credits addToCreditMeter(std::string_view game, std::string_view meter, Credits delta) {
        return Credits{addToMeter(game, meter, delta.count())};
    }

    /// Always, once the store is built, unless the row is deleted from outside.
    bool hasCredits() { return getMeter(GAME_MACHINE, METER_CREDITS).has_value(); }
    Credits getCredits() { return getCreditMeter(GAME_MACHINE, METER_CREDITS); }
    Credits setCredits(Credits balance) { return setCreditMeter(GAME_MACHINE, METER_CREDITS, balance); }
    Credits addToCredits(Credits amount) { return addToCreditMeter(GAME_MACHINE, METER_CREDITS, amount); }

    /// What one four-hour collect pays.
    Credits getCollectCredits() { return getCreditMeter(GAME_MACHINE, METER_COLLECT); }
    void setCollectCredits(Credits bonus) { setCreditMeter(GAME_MACHINE, METER_COLLECT, bonus); }
    /// Raises it, but never lowers it. Answers whether it rose.
    bool setSafeCollectFreeCredits(Credits bonus);

    /// The second since the epoch from which the next collect is allowed.
    std::int64_t getCollectTimestamp() { return getMeter(GAME_MACHINE, METER_COLLECT_TIMESTAMP).value_or(0); }
    std::int64_t setCollectTimestamp(std::int64_t second) {
        return setMeter(GAME_MACHINE, METER_COLLECT_TIMESTAMP, second);
    }

    /// In ascending order.
    std::vector<std::string> getStoredGameNames(bool includeMachine = false) const;

    void verifyMeterIntegrity();
    /// Marks the meter untrusted if the checksum does not match.
    bool checkMeterIntegrity(std::string_view game, std::string_view meter, const DbValue& value,
                             std::string_view checksum);
    /// Once a meter has failed its check in this run, until the next check of all rows.
    bool hasUntrustedMeters() const { return !untrustedMeters_.empty(); }
    bool isAllMetersTrusted() const { return !hasUntrustedMeters(); }

private:
    void checkRow(const DbRow& row);
    std::string checksumOf(std::string_view game, std::string_view meter, const DbValue& value) const {
        return ChecksummedStore::checksumOf({std::string(game), std::string(meter), value});
    }
    void importLegacyDatastore();
    void importTitle(const LegacyDataStore& legacy, std::string_view key);

    std::set<std::string> untrustedMeters_;
};

}  // namespace quenzy
