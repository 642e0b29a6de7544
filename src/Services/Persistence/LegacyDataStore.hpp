#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "Rules/Credits.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

/// Reads the small text files in which the app's older version kept its state, and deletes them once
/// they have been imported. A file that is missing or damaged gives what a new player starts with.
class LegacyDataStore {
public:
    /// The titles that the older version had.
    static constexpr std::array<std::string_view, 8> TITLE_KEYS{
        TitleKey::TARNEKH,  TitleKey::BRAVLET, TitleKey::CHEZZARO, TitleKey::QUIMBLY,
        TitleKey::VELMORRA, TitleKey::TAZZUKO, TitleKey::OSTREVIN, TitleKey::SABLINOR};

    Credits readCreditsFromDisk() const;
    Credits getCollectFreeCredits() const;
    std::int64_t readLegacyCollectTimestamp() const;
    int readLegacyNumberOfMysteryPurchases() const;
    /// A title's meters by their old names, as text.
    std::optional<std::map<std::string, std::string>> getGameMeters(std::string_view key) const;
    std::optional<std::string> readLegacyDeviceRegistrationInformation() const;
    /// Makes up a new id if there is none.
    std::string readLegacyLeaderboardId() const;
    OptionSettings readLegacyOptions() const;

    /// Whether there is anything for the meter store to import and delete.
    bool hasMeterFiles() const;
    bool hasLeaderboardIdFile() const;
    bool hasOptionsFile() const;

    void removeLegacyCreditInformation() const;
    void removeLegacyCollectFreeCredits() const;
    void removeLegacyCollectTimestamp() const;
    void removeLegacyNumberofMysteryPurchases() const;
    void removeLegacyGameMeter(std::string_view key) const;
    void removeLegacyDeviceRegistrationInformation() const;
    void removeLegacyLeaderboardId() const;
    void removeLegacyOptions() const;
};

}  // namespace quenzy
