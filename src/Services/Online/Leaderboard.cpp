/*
 * Posts the balance to the game server, keeps the rank from the answer, tells the listeners and
 * posts again after a delay. report() and takeReply() form the loop: each reply, good or failed,
 * sets the timer for the next report. init() has to run before startUpdate(), because report()
 * does nothing without a user id.
 */
#include "Services/Online/Leaderboard.hpp"

#include <algorithm>

#include "Platform/Net/Http.hpp"
#include "Platform/Net/Url.hpp"
#include "Platform/System/Console.hpp"
#include "Services/Globals.hpp"
#include "Services/Online/JsonFields.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/Persistence/SettingsStore.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

constexpr std::string_view SCRIPT = "report_leaderboard.php";
constexpr double LONGEST_DELAY_SECONDS = 365.0 * 24 * 3600;
/// However often a server asks for reports, no more than one goes out in this time.
constexpr double LEAST_DELAY_SECONDS = 10;
constexpr double LOWEST_RANK = 1e12;
constexpr std::size_t LONGEST_RANK_TEXT = 24;

/// The shape of the ids that the game makes: a digest, or "generated_" and one. An id of another shape,
/// as a changed database may hold, is not put into an address.
bool isLeaderboardId(std::string_view id) {
    constexpr std::string_view GENERATED = "generated_";
    constexpr std::size_t DIGEST_LENGTH = 40;
    if (id.starts_with(GENERATED)) {
        id.remove_prefix(GENERATED.size());
    }
    // Only lower-case hex digits pass, and exactly 40 of them after the prefix.
    return id.size() == DIGEST_LENGTH && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A short text is taken as it stands; otherwise the rank must be a number in range. Fourteen
// digits are enough to print the limit of 1e12, which has thirteen, without an exponent.
std::string rankIn(const Json& reply) {
    if (const auto text = textField(reply, "rank", LONGEST_RANK_TEXT)) {
        return *text;
    }
    const auto number = numberField(reply, "rank", 0, LOWEST_RANK);
    return number ? fmt::format("{:.14g}", *number) : "?";
}

}  // namespace

void Leaderboard::init() {
    getInstance().userId_ = getUserId();
}

std::optional<std::string> Leaderboard::getUserId() {
    return SettingsStore::getInstance().getString(SettingsStore::LEADERBOARD_USER_ID);
}

void Leaderboard::startUpdate() {
    // Drops the waiting report, so that a restart does not run beside the old timer.
    getInstance().timerHandle_.cancel();
    getInstance().report();
}

void Leaderboard::showPopup() {
    const auto& userId = getInstance().userId_;
    if (!userId) {
        return;
    }
    if (!isLeaderboardId(*userId)) {
        printLine("Leaderboard: the leaderboard id is not one that the game makes; the page is not opened.");
        return;
    }
    Device& device = Device::getInstance();
    device.openUrl(fmt::format("{}?device_id={}&score={}&ts={}", Globals::server().appUrl(SCRIPT),
                               urlEscape(*userId), MeterStore::getInstance().getCredits(),
                               device.wallSeconds()));
}

void Leaderboard::report() {
    if (!userId_) {
        return;
    }
    MeterStore& meters = MeterStore::getInstance();
    // This return sets no timer, so reporting rests until startUpdate() is called again.
    if (!meters.hasCredits()) {
        printLine("Skipping leaderboard reporting as credits are not yet available...");
        return;
    }
    HttpRequest request =
        NetworkUtils::formPost(SCRIPT, {{"score", fmt::format("{}", meters.getCredits())},
                                        {"device_id", *userId_},
                                        {"trusted", meters.isAllMetersTrusted() ? "true" : "false"}});
    request.headers.insert(request.headers.begin(), {"Authorization", Globals::GLOBAL_UP()});
    Http::getInstance().send(request, scope_.bind([this](const HttpReply& reply) { takeReply(reply); }));
}

void Leaderboard::takeReply(const HttpReply& reply) {
    if (const Json answer = decodeJson(reply.body); !reply.error && answer.is_object()) {
        rank_ = rankIn(answer);
        // A delay of 3 becomes 10. A missing one, or one beyond 365 days, counts as absent and
        // becomes 60.
        delaySeconds_ =
            std::max(LEAST_DELAY_SECONDS,
                     numberField(answer, "delay", 0, LONGEST_DELAY_SECONDS).value_or(DEFAULT_DELAY_SECONDS));
    } else {
        // The delay stays as the last good reply set it, or at its default, and paces the next
        // try.
        rank_ = "offline";
    }
    dispatch(LeaderboardUpdate{rank_});
    // startUpdate() can send a report while another is under way. Cancelling here leaves one
    // timer, whichever reply comes last.
    timerHandle_.cancel();
    timerHandle_ = scope_.after(delaySeconds_ * 1s, [this] { report(); });
}

}  // namespace quenzy
