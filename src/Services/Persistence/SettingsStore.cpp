/*
 * Keeps a copy of tbl_setting in memory, answers reads from it, and writes each change to the
 * table before the copy. Construction loads the table first, since what is missing from the copy
 * decides which legacy imports run. Each import commits its settings and only then removes the
 * legacy source.
 */
#include "Services/Persistence/SettingsStore.hpp"

#include "Platform/System/Console.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/LegacyDataStore.hpp"

namespace quenzy {

SettingsStore::SettingsStore(GameDB& db) : ChecksummedStore(db) {
    loadSettings();
    const LegacyDataStore legacy;
    if (!settings_.contains(REGISTRATION_INFORMATION)) {
        importRegistration(legacy);
    }
    if (!settings_.contains(LEADERBOARD_USER_ID)) {
        importLeaderboardId(legacy);
    }
    // Sound stands for all five options, because importOptions writes them in one transaction.
    if (!settings_.contains(SOUND)) {
        importOptions(legacy);
    }
}

void SettingsStore::loadSettings() {
    // The rows are read before the copy is cleared, so a query that throws leaves the old settings
    // in place.
    const std::vector<DbRow> rows = db().selectRowsAsTable("SELECT name, value FROM tbl_setting");
    settings_.clear();
    for (const DbRow& row : rows) {
        // A setting stored as NULL is left out, and reads then give the caller's fallback as if it
        // had never been set.
        if (row.contains("value")) {
            settings_.emplace(toText(columnOf(row, "name")), toText(columnOf(row, "value")));
        }
    }
}

std::optional<std::string> SettingsStore::getString(std::string_view name) const {
    const auto found = settings_.find(name);
    return found == settings_.end() ? std::nullopt : std::optional(found->second);
}

std::string SettingsStore::getString(std::string_view name, std::string_view fallback) const {
    return getString(name).value_or(std::string(fallback));
}

bool SettingsStore::getBoolean(std::string_view name, bool fallback) const {
    const auto text = getString(name);
    return text ? text == "true" || text == "1" : fallback;
}

void SettingsStore::setValue(std::string_view name, const std::optional<DbValue>& value) {
    if (name.empty()) {
        throw std::invalid_argument("Setting name cannot be nil");
    }
    const std::string key(name);
    const std::string text = toText(value.value_or(GameDB::DB_NULL));
    // The checksum is taken over the value as it was passed, the row gets its text. Without a
    // value the row holds NULL, and "nil" is only printed.
    replaceRow("INSERT OR REPLACE INTO tbl_setting (name, value, checksum) VALUES (:name, :value, :checksum)",
               {{"name", key}, {"value", value ? DbValue(text) : GameDB::DB_NULL}}, checksumOf({key, value}));
    // Memory follows only after the write has succeeded. The old entry has to go first, as emplace
    // would keep it.
    settings_.erase(key);
    if (value) {
        settings_.emplace(key, text);
    }
    printLine("SettingsStore: \"{}\" = \"{}\"", name, text);
}

void SettingsStore::importRegistration(const LegacyDataStore& legacy) {
    if (const auto registration = legacy.readLegacyDeviceRegistrationInformation()) {
        // The commit must be on disk before the legacy copy is removed, or a crash in between
        // could lose the registration.
        db().doInTransaction([&] { setValue(REGISTRATION_INFORMATION, *registration); },
                             GameDB::Commit::Durable);
        legacy.removeLegacyDeviceRegistrationInformation();
    }
}

void SettingsStore::importLeaderboardId(const LegacyDataStore& legacy) {
    // Durability is asked for only if there is a file to lose by the removal that follows.
    db().doInTransaction([&] { setValue(LEADERBOARD_USER_ID, legacy.readLegacyLeaderboardId()); },
                         GameDB::durableIf(legacy.hasLeaderboardIdFile()));
    legacy.removeLegacyLeaderboardId();
}

void SettingsStore::importOptions(const LegacyDataStore& legacy) {
    const OptionSettings options = legacy.readLegacyOptions();
    db().doInTransaction(
        [&] {
            setValue(SOUND, options.sound);
            setValue(SHAKE2SPIN, options.shake2spin);
            setValue(BACKLIGHT, options.backlight);
            setValue(TOUCH2SPIN, options.touch2spin);
            setValue(TURBO, options.turbo);
        },
        GameDB::durableIf(legacy.hasOptionsFile()));
    legacy.removeLegacyOptions();
}

}  // namespace quenzy
