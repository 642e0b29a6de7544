#pragma once

#include <map>
#include <optional>
#include <string>

#include "Services/Persistence/ChecksummedStore.hpp"

namespace quenzy {

class LegacyDataStore;

/// The named settings, kept as text. Reads come from memory, and writes go through at once.
class SettingsStore : public ChecksummedStore<SettingsStore> {
public:
    /// Present once the device is registered with the game server.
    static constexpr std::string_view REGISTRATION_INFORMATION = "registration_information";
    static constexpr std::string_view LEADERBOARD_USER_ID = "leaderboard_user_id";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view SHAKE2SPIN = "shake2spin";
    static constexpr std::string_view BACKLIGHT = "backlight";
    static constexpr std::string_view TOUCH2SPIN = "touch2spin";
    static constexpr std::string_view TURBO = "turbo";

    /// Loads the settings, and fills those that are missing from the older version's files.
    explicit SettingsStore(GameDB& db);

    /// Reads all settings anew, which also drops what a rolled-back transaction left in memory.
    void loadSettings();

    std::optional<std::string> getString(std::string_view name) const;
    std::string getString(std::string_view name, std::string_view fallback) const;
    /// Only "true" and "1" are true.
    bool getBoolean(std::string_view name, bool fallback) const;
    /// Takes text, a number, a boolean, or `std::nullopt` to leave the setting without a value.
    void setValue(std::string_view name, const std::optional<DbValue>& value);

private:
    void importRegistration(const LegacyDataStore& legacy);
    void importLeaderboardId(const LegacyDataStore& legacy);
    void importOptions(const LegacyDataStore& legacy);

    std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace quenzy
