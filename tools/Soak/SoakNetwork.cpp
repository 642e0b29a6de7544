/*
 * Answers the game's HTTP requests in place of a server, under a weather that the caller sets. A
 * request meets the weather first, which may turn it into an error, and only then is matched by
 * its URL to baked content, a voucher check or the casino page; anything else gets a 404. Delay
 * and reachability are set on the transport, while the errors are made here. The welcome claim
 * lives in the caller's flag, so it can outlast this object.
 */
#include "Soak/SoakNetwork.hpp"

#include <fstream>

#include <fmt/format.h>

#include "Platform/Net/Url.hpp"
#include "Support/Headless/BuildFolders.hpp"
#include "server/Pages.hpp"

namespace quenzy::soak {
namespace {

constexpr std::string_view CONTENT_FOLDER = "/GameContent/";
/// Slow enough to be caught at any step of a download of a hundred files, which still ends.
constexpr Millis SLOW_REPLY = 1500ms;
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;

HttpReply serveContent(const HttpRequest& request) {
    const std::string name = request.url.substr(request.url.find(CONTENT_FOLDER) + CONTENT_FOLDER.size());
    std::ifstream file(test::bakedContent() / name, std::ios::binary);
    if (!file) {
        return {.status = NOT_FOUND};
    }
    return {.status = 200, .body = {std::istreambuf_iterator(file), {}}};
}

// A refusal still has status 200, so only the success field in the body tells it from an accepted
// voucher.
HttpReply refusal(std::string_view reason) {
    return {.status = 200, .body = fmt::format(R"({{"success": false, "reason": "{}"}})", reason)};
}

HttpReply voucherReply(Credits credits, Credits collectBonus = Credits::zero()) {
    if (credits <= Credits::zero()) {
        return refusal("This voucher is not valid.");
    }
    return {.status = 200,
            .body = fmt::format(R"({{"success": true, "credits": {}, "collect_bonus": {}}})", credits,
                                collectBonus)};
}

/// The value of `name` in a query or a form, as sent.
std::string fieldOf(std::string_view fields, std::string_view name) {
    const std::string key = fmt::format("{}=", name);
    for (std::size_t start = 0; start < fields.size();) {
        // For the last field find gives npos; without the clamp to the size, end + 1 would wrap to
        // 0 and the loop would start over.
        const std::size_t end = std::min(fields.find('&', start), fields.size());
        const std::string_view field = fields.substr(start, end - start);
        // The key includes the equals sign, so a longer name with the same start does not match.
        // Unescaping follows the split, so an escaped & stays inside its value.
        if (field.starts_with(key)) {
            return urlUnescape(field.substr(key.size()));
        }
        start = end + 1;
    }
    return {};
}

/// The casinos that the stand-in server lists around the position in the query.
HttpReply casinoPage(const HttpRequest& request) {
    const std::string_view query = std::string_view(request.url).substr(request.url.find('?') + 1);
    const auto degrees = [&](std::string_view name) {
        const std::string text = fieldOf(query, name);
        return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
    };
    return {.status = 200, .body = server::pages::casinosNear(degrees("latitude"), degrees("longitude"))};
}

}  // namespace

SoakNetwork::SoakNetwork(test::ScriptedTransport& transport, bool& isWelcomeClaimed)
    : transport_(transport), isWelcomeClaimed_(isWelcomeClaimed) {
    // The handler captures this, so the object must outlive the transport's last call to it.
    transport_.respond("", [this](const HttpRequest& request) { return answer(request); });
}

void SoakNetwork::setWeather(Weather weather) {
    weather_ = weather;
    transport_.setLatency(weather == Weather::Slow ? SLOW_REPLY : Millis::zero());
    transport_.setReachability(
        {.isReachable = weather != Weather::Refused, .isReachableViaWiFi = weather != Weather::Refused});
}

HttpReply SoakNetwork::answer(const HttpRequest& request) {
    if (weather_ == Weather::Refused) {
        return {.error = "Could not connect to the server"};
    }
    // Returning before redeem keeps the welcome voucher unclaimed through a failed request.
    if (weather_ == Weather::ServerErrors) {
        return {.status = SERVER_ERROR, .body = "Internal Server Error"};
    }
    if (request.url.find(CONTENT_FOLDER) != std::string::npos) {
        return serveContent(request);
    }
    if (request.url.find("redeem_voucher.php") != std::string::npos) {
        return redeem(request);
    }
    if (request.url.find("CasinoFinder/index.php") != std::string::npos) {
        return casinoPage(request);
    }
    return {.status = NOT_FOUND};
}

HttpReply SoakNetwork::redeem(const HttpRequest& request) {
    if (fieldOf(request.body, "voucher_code") != WELCOME_VOUCHER) {
        return voucherReply(voucherCredits_);
    }
    // The exchange sets the flag and gives its old value: the first claim sees false and pays, a
    // later one sees true and is refused.
    if (std::exchange(isWelcomeClaimed_, true)) {
        return refusal("This voucher has already been redeemed.");
    }
    return voucherReply(WELCOME_CREDITS, WELCOME_COLLECT_BONUS);
}

}  // namespace quenzy::soak
