/*
 * Keeps each meter as a checksummed row of tbl_meter and remembers in untrustedMeters_ which rows
 * failed their check. Construction checks all rows first and then, if there is no balance, imports
 * the older version's files. Reads check the row again and mark it, but still return its value;
 * writes consult the marks to choose between a real checksum and the UNTRUSTED text. Values are
 * clamped to the meter range on the way in and out.
 */
#include "Services/Persistence/MeterStore.hpp"

#include <array>

#include "Platform/System/Console.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/LegacyDataStore.hpp"
#include "Services/Persistence/MeterNumber.hpp"

namespace quenzy {
namespace {

/// Written in place of a checksum. It never matches one, so the mark outlasts the run.
constexpr const char* UNTRUSTED = "UNTRUSTED";

// Links a meter's name in the table to the word that starts its line in a title's old file; the
// label appears only in the log.
struct ImportedMeter {
    std::string_view meter;
    const char* legacyName;
    std::string_view label;
};

constexpr std::array<ImportedMeter, 4> TITLE_METERS{{
    {MeterStore::METER_TOTAL_BET, "totalBet", "Total Bet"},
    {MeterStore::METER_TOTAL_WIN, "totalWin", "Total Win"},
    {MeterStore::METER_GAMES_PLAYED, "totalGames", "Games Played"},
    {MeterStore::METER_GAME_OPENED, "gameOpened", "Opened"},
}};

// The form in which untrustedMeters_ holds a meter, such as "ALL_GAMES/CREDITS". Marking and
// lookup must both use it, or a mark would be missed.
std::string keyOf(std::string_view game, std::string_view meter) {
    return fmt::format("{}/{}", game, meter);
}

// Must run after the import is committed, as the files are the only other copy of the player's
// numbers.
void removeImportedFiles(const LegacyDataStore& legacy) {
    legacy.removeLegacyCreditInformation();
    legacy.removeLegacyCollectFreeCredits();
    legacy.removeLegacyCollectTimestamp();
    legacy.removeLegacyNumberofMysteryPurchases();
    for (const std::string_view key : LegacyDataStore::TITLE_KEYS) {
        legacy.removeLegacyGameMeter(key);
    }
}

}  // namespace

// The check comes before the import because setMeter relies on the marks: without them, importing
// over a row that fails its check would give it a valid checksum. A missing balance alone starts
// the import, which then overwrites the other meters it covers as well.
MeterStore::MeterStore(GameDB& db) : ChecksummedStore(db) {
    verifyMeterIntegrity();
    if (!hasCredits()) {
        importLegacyDatastore();
    }
    printLine("MeterStore: Current Credits: {}", getCredits());
    printLine("MeterStore: Current 4h Bonus:{}", getCollectCredits());
}

std::optional<std::int64_t> MeterStore::getMeter(std::string_view game, std::string_view meter) {
    const std::vector<DbRow> rows = db().selectRowsAsTable(
        {"SELECT game, meter, meter_value, checksum from tbl_meter where game=:game and meter=:meter",
         {{"game", std::string(game)}, {"meter", std::string(meter)}}});
    if (rows.empty()) {
        return std::nullopt;
    }
    // The answer is not needed here: a failed check leaves its mark for later writes, and the
    // value is returned all the same.
    checkRow(rows.front());
    return toMeterNumber(columnOf(rows.front(), "meter_value"));
}

// The value is clamped before the checksum is made, so the row, its checksum and the returned
// number agree. The stored row is not read here; only marks already set count.
std::int64_t MeterStore::setMeter(std::string_view game, std::string_view meter, std::int64_t value) {
    value = toMeterNumber(value);
    const bool isUntrusted = untrustedMeters_.contains(keyOf(game, meter));
    replaceRow(
        "INSERT OR REPLACE INTO tbl_meter (game, meter, meter_value, checksum) "
        "VALUES (:game, :meter, :value, :checksum)",
        {{"game", std::string(game)}, {"meter", std::string(meter)}, {"value", value}},
        isUntrusted ? UNTRUSTED : checksumOf(game, meter, value));
    printLine("MeterStore: \"{}\" ({}) = {}", meter, game, value);
    return value;
}

// Reading first also checks the row, so a mark is set before setMeter picks the checksum. Both
// terms are clamped, so their sum stays below 2^54 and cannot overflow, and setMeter clamps it
// again. Nothing stops at zero: 100 plus -250 stores -150.
std::int64_t MeterStore::addToMeter(std::string_view game, std::string_view meter, std::int64_t delta) {
    return setMeter(game, meter, getMeter(game, meter).value_or(0) + toMeterNumber(delta));
}

// An equal bonus writes nothing and answers false. An absent one reads as 0, so a first positive
// bonus is stored.
bool MeterStore::setSafeCollectFreeCredits(Credits bonus) {
    const bool isHigher = bonus > getCollectCredits();
    if (isHigher) {
        setCollectCredits(bonus);
    }
    return isHigher;
}

// The import writes zeros for titles without a file, so a name here does not mean that the title
// was played.
std::vector<std::string> MeterStore::getStoredGameNames(bool includeMachine) const {
    std::vector<std::string> names;
    for (const DbRow& row : db().selectRowsAsTable("SELECT DISTINCT game FROM tbl_meter ORDER BY game ASC")) {
        std::string name = toText(columnOf(row, "game"));
        if (includeMachine || name != GAME_MACHINE) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// Builds the marks anew from the table. Rows written with the UNTRUSTED text fail again here,
// which is how a mark returns after a restart.
void MeterStore::verifyMeterIntegrity() {
    untrustedMeters_.clear();
    for (const DbRow& row :
         db().selectRowsAsTable("SELECT game, meter, meter_value, checksum from tbl_meter")) {
        checkRow(row);
    }
    printLine("MeterStore: {}",
              isAllMetersTrusted() ? "All meters are trusted." : "There are UNTRUSTED meters!");
}

// Takes the value as stored, before getMeter clamps it. A match does not lift a mark set earlier.
bool MeterStore::checkMeterIntegrity(std::string_view game, std::string_view meter, const DbValue& value,
                                     std::string_view checksum) {
    if (checksum == checksumOf(game, meter, value)) {
        return true;
    }
    printLine("MeterStore: {} has been tampered with! value={}", keyOf(game, meter), toText(value));
    untrustedMeters_.insert(keyOf(game, meter));
    return false;
}

// The row must come from a query that selects all four of these columns.
void MeterStore::checkRow(const DbRow& row) {
    checkMeterIntegrity(toText(columnOf(row, "game")), toText(columnOf(row, "meter")),
                        columnOf(row, "meter_value"), toText(columnOf(row, "checksum")));
}

// The balance is written in the same transaction as the rest, so an import cut short leaves no
// balance behind and runs again at the next start, with the files still there.
void MeterStore::importLegacyDatastore() {
    const LegacyDataStore legacy;
    const Credits balance = legacy.readCreditsFromDisk();
    const Credits bonus = legacy.getCollectFreeCredits();
    const std::int64_t timestamp = legacy.readLegacyCollectTimestamp();
    const int mysteryPurchases = legacy.readLegacyNumberOfMysteryPurchases();
    printLine("Importing {} credits from legacy store.", balance);
    printLine("Importing {}/4h collect.", bonus);

    // A durable commit is asked for only if there are files to delete, since after that the table
    // is the sole copy. Defaults alone could simply be made again.
    db().doInTransaction(
        [&] {
            setCredits(balance);
            setCollectCredits(bonus);
            setCollectTimestamp(timestamp);
            setMeter(GAME_MACHINE, METER_TOTAL_IN, 0);
            setMeter(GAME_MACHINE, METER_TOTAL_COLLECT, 0);
            setMeter(GAME_MACHINE, METER_NUMBER_OF_MYSTERY_PURCHASES, mysteryPurchases);
            for (const std::string_view key : LegacyDataStore::TITLE_KEYS) {
                importTitle(legacy, key);
            }
        },
        GameDB::durableIf(legacy.hasMeterFiles()));
    removeImportedFiles(legacy);
}

void MeterStore::importTitle(const LegacyDataStore& legacy, std::string_view key) {
    auto meters = legacy.getGameMeters(key);
    if (!meters) {
        printLine("MeterStore: no game meter found for {}, importing with zeros.", key);
        meters.emplace();
    }
    for (const auto& [meter, legacyName, label] : TITLE_METERS) {
        // For a name the file lacks, the map's operator[] adds empty text, which reads as 0.
        // "1250.75" gives 1250, and a number beyond the meter range gives 0 rather than the limit.
        const std::int64_t value = parseMeterNumber((*meters)[legacyName]).value_or(0);
        printLine("Importing {} / {}: {}", key, label, value);
        setMeter(key, meter, value);
    }
}

}  // namespace quenzy
