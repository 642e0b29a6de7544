#include "Services/Online/Leaderboard.hpp"

#include "Platform/Net/Http.hpp"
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
constexpr double LOWEST_RANK = 1e12;
constexpr std::size_t LONGEST_RANK_TEXT = 24;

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
    getInstance().timerHandle_.cancel();
    getInstance().report();
}

void Leaderboard::showPopup() {
    if (const auto& userId = getInstance().userId_) {
        Device& device = Device::getInstance();
        device.openUrl(fmt::format("{}?device_id={}&score={}&ts={}", Globals::server().appUrl(SCRIPT),
                                   *userId, MeterStore::getInstance().getCredits(), device.wallSeconds()));
    }
}

void Leaderboard::report() {
    if (!userId_) {
        return;
    }
    MeterStore& meters = MeterStore::getInstance();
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
        delaySeconds_ =
            numberField(answer, "delay", 0, LONGEST_DELAY_SECONDS).value_or(DEFAULT_DELAY_SECONDS);
    } else {
        rank_ = "offline";
    }
    dispatch(LeaderboardUpdate{rank_});
    timerHandle_.cancel();
    timerHandle_ = scope_.after(delaySeconds_ * 1s, [this] { report(); });
}

}  // namespace quenzy
