/*
 * Turns the older version's text files in the Documents folder into typed values and, in separate
 * calls, deletes them. Readers of a file's text go through readFile and fall back to a default or
 * an empty result; the removers go through removeFile, which tells the caller nothing of a
 * failure. No state is kept between calls, so a reader looks at the disk anew each time. Reading
 * leaves a file in place, so a caller must store what it read before it calls the matching
 * remover.
 */
#include "Services/Persistence/LegacyDataStore.hpp"

#include <algorithm>
#include <sstream>

#include "Platform/System/Console.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/System/Random.hpp"
#include "Services/Globals.hpp"
#include "Services/Persistence/MeterNumber.hpp"
#include "Services/Util/NetworkUtils.hpp"
#include "Services/Util/Trim.hpp"

namespace quenzy {
namespace {

constexpr std::string_view CREDITS_FILE = "credits.ini";
constexpr std::string_view COLLECT_FILE = "CollectFreeCredits.ini";
constexpr std::string_view TIMESTAMP_FILE = "timestamp.ini";
constexpr std::string_view MYSTERY_FILE = "mystery.ini";
constexpr std::string_view DEVICE_FILE = "device.ini";
constexpr std::string_view USER_FILE = "user.nfo";
constexpr std::string_view OPTIONS_FILE = "options.ini";

constexpr Credits START_BALANCE{10'000};
constexpr Credits START_COLLECT_BONUS{1'000};

// A key "abc" names the file "abcData.ini". The check, the reader and the remover of title files
// share this, so that they cannot disagree on a name.
std::string meterFile(std::string_view key) {
    return fmt::format("{}Data.ini", key);
}

/// The older version wrote a few lines to each file. One far larger is damaged, and is not read into
/// memory, which it might not fit.
constexpr std::uintmax_t LARGEST_FILE = 64 * 1024;

std::optional<std::string> readFile(std::string_view name) {
    return Files::getInstance().read({name, Folder::Documents}, LARGEST_FILE);
}

// Success is logged too in debug mode: a zero error code also differs from
// no_such_file_or_directory, and its truth value then picks the message.
void removeFile(std::string_view name) {
    const FileRef file{name, Folder::Documents};
    const std::error_code error = Files::getInstance().remove(file);
    // A file that is not there has nothing to import, and is no failure.
    if (GLOBAL_DEBUG_MODE && error != std::errc::no_such_file_or_directory) {
        const std::string path = Files::getInstance().pathOf(file);
        error ? printLine("Failed removing {}: {}", path, error.message()) : printLine("Removed {}", path);
    }
}

/// An amount of credits, which no meter holds below 0: a negative one is as unreadable as a word.
std::optional<Credits> creditsIn(std::string_view text) {
    // The fraction is dropped before the sign is checked: "12.9" gives 12 and "-0.5" gives 0,
    // which passes, while "-3" is refused.
    const std::optional<std::int64_t> amount = parseMeterNumber(text);
    return amount && *amount >= 0 ? std::optional(Credits{*amount}) : std::nullopt;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The second search finds nothing in empty text or in zeros alone, so both are refused: "00a0"
// passes, "0000" does not. A separator such as a hyphen fails the first search.
bool isNonZeroHexNumber(std::string_view text) {
    text = trimmed(text);
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// The id is stored nowhere here, so a second call draws anew, and the caller has to keep the first
// result.
std::string generateLeaderboardId() {
    constexpr int WARM_UP_DRAWS = 3;
    for (int draw = 0; draw < WARM_UP_DRAWS; ++draw) {
        Random::between(1, 1'000'000);
    }
    // The three ranges add up to between 1,001,338 and 10,108,135, well within an int.
    int sum = Random::between(1, 100'000);
    sum += Random::between(1'000'000, 2'000'000);
    sum += Random::between(1'337, 8'008'135);
    std::string id = "generated_" + sha1(std::to_string(sum));
    printLine("generated leaderboard_id{}", id);
    return id;
}

}  // namespace

// A missing file, a missing colon and an unreadable or negative amount all end in START_BALANCE,
// but only the missing colon sends an error report.
Credits LegacyDataStore::readCreditsFromDisk() const {
    const auto text = readFile(CREDITS_FILE);
    if (!text) {
        return START_BALANCE;
    }
    // In "credits: 2500" the colon is at 7, so the amount is read from 9. In "credits:" that start
    // would lie past the 8 characters, where substr throws; the min below cuts it to 8, and the
    // empty rest gives the default.
    const std::size_t colon = text->find(':');
    if (colon == std::string::npos) {
        NetworkUtils::sendErrorReport("Reading credits from file failed. file content:" + *text);
        return START_BALANCE;
    }
    // The older version wrote a blank after the colon.
    return creditsIn(text->substr(std::min(colon + 2, text->size()))).value_or(START_BALANCE);
}

// A missing file becomes empty text, which is no number, so it ends in the same default as a
// damaged one.
Credits LegacyDataStore::getCollectFreeCredits() const {
    return creditsIn(readFile(COLLECT_FILE).value_or("")).value_or(START_COLLECT_BONUS);
}

// The "0" takes the place of a missing file, so that a new player sends no report; text that is no
// number does send one, and then also reads as 0.
std::int64_t LegacyDataStore::readLegacyCollectTimestamp() const {
    const auto timestamp = parseMeterNumber(readFile(TIMESTAMP_FILE).value_or("0"));
    if (!timestamp) {
        NetworkUtils::sendErrorReport("Timestamp file is corrupted.Cound not read from file.");
    }
    return timestamp.value_or(0);
}

// The file's presence alone counts as one purchase; its text is not looked at.
int LegacyDataStore::readLegacyNumberOfMysteryPurchases() const {
    return Files::getInstance().exists({MYSTERY_FILE, Folder::Documents}) ? 1 : 0;
}

// Empty only if the text could not be had: a file without a usable line gives an empty map
// instead.
std::optional<std::map<std::string, std::string>> LegacyDataStore::getGameMeters(std::string_view key) const {
    const auto text = readFile(meterFile(key));
    if (!text) {
        printLine("LegacyDataStore: No game meter data found for {}", key);
        return std::nullopt;
    }
    std::map<std::string, std::string> meters;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first blank, so "totalBet 2500" maps "totalBet" to "2500". A line without
        // a blank is skipped, and a repeated name keeps its last value.
        if (const std::size_t blank = line.find(' '); blank != std::string::npos) {
            meters[line.substr(0, blank)] = line.substr(blank + 1);
        }
    }
    return meters;
}

// Text without the marker is treated like a missing file; with it, the whole text is handed on
// unparsed.
std::optional<std::string> LegacyDataStore::readLegacyDeviceRegistrationInformation() const {
    const auto text = readFile(DEVICE_FILE);
    return text && contains(*text, "ORVALT") ? text : std::nullopt;
}

// The stored id wins, so that a player keeps it. Next comes a hash of the device id, which repeats
// for as long as that id does, and a random id is the last resort.
std::string LegacyDataStore::readLegacyLeaderboardId() const {
    if (const auto id = readFile(USER_FILE)) {
        return *id;
    }
    const std::string& deviceId = Device::getInstance().facts().deviceId;
    return isNonZeroHexNumber(deviceId) ? sha1(deviceId) : generateLeaderboardId();
}

// Without a file the defaults of OptionSettings apply. With one, an option is off unless its exact
// "=on" text occurs, whatever its default is.
OptionSettings LegacyDataStore::readLegacyOptions() const {
    const auto text = readFile(OPTIONS_FILE);
    if (!text) {
        return {};
    }
    return {.shake2spin = contains(*text, "shake2spin=on"),
            .sound = contains(*text, "sound=on"),
            .backlight = contains(*text, "backlight=on"),
            .touch2spin = contains(*text, "touch2spin=on"),
            .turbo = contains(*text, "turbo=on")};
}

// Covers the same files that the meter store deletes after its import. The device, user and
// options files are left out, as they hold no meters.
bool LegacyDataStore::hasMeterFiles() const {
    const auto exists = [](std::string_view name) {
        return Files::getInstance().exists({name, Folder::Documents});
    };
    return std::ranges::any_of(std::array{CREDITS_FILE, COLLECT_FILE, TIMESTAMP_FILE, MYSTERY_FILE},
                               exists) ||
           std::ranges::any_of(TITLE_KEYS, [&](std::string_view key) { return exists(meterFile(key)); });
}

bool LegacyDataStore::hasLeaderboardIdFile() const {
    return Files::getInstance().exists({USER_FILE, Folder::Documents});
}

bool LegacyDataStore::hasOptionsFile() const {
    return Files::getInstance().exists({OPTIONS_FILE, Folder::Documents});
}

// Like the removers below, this may be called again or without a file, since a missing file counts
// as no failure.
void LegacyDataStore::removeLegacyCreditInformation() const {
    removeFile(CREDITS_FILE);
}

void LegacyDataStore::removeLegacyCollectFreeCredits() const {
    removeFile(COLLECT_FILE);
}

void LegacyDataStore::removeLegacyCollectTimestamp() const {
    removeFile(TIMESTAMP_FILE);
}

void LegacyDataStore::removeLegacyNumberofMysteryPurchases() const {
    removeFile(MYSTERY_FILE);
}

void LegacyDataStore::removeLegacyGameMeter(std::string_view key) const {
    removeFile(meterFile(key));
}

void LegacyDataStore::removeLegacyDeviceRegistrationInformation() const {
    removeFile(DEVICE_FILE);
}

void LegacyDataStore::removeLegacyLeaderboardId() const {
    removeFile(USER_FILE);
}

void LegacyDataStore::removeLegacyOptions() const {
    removeFile(OPTIONS_FILE);
}

}  // namespace quenzy
