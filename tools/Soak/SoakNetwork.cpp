#include "Soak/SoakNetwork.hpp"

#include <fstream>

#include <fmt/format.h>

#include "Support/Headless/BuildFolders.hpp"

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

HttpReply voucherReply(Credits credits) {
    if (credits <= 0) {
        return {.status = 200, .body = R"({"success": false, "reason": "This voucher is not valid."})"};
    }
    return {.status = 200,
            .body = fmt::format(R"({{"success": true, "credits": {}, "collect_bonus": 0}})", credits)};
}

}  // namespace

SoakNetwork::SoakNetwork(test::ScriptedTransport& transport) : transport_(transport) {
    transport_.respond("", [this](const HttpRequest& request) { return answer(request); });
}

void SoakNetwork::setWeather(Weather weather) {
    weather_ = weather;
    transport_.setLatency(weather == Weather::Slow ? SLOW_REPLY : Millis::zero());
    transport_.setReachability(
        {.isReachable = weather != Weather::Refused, .isReachableViaWiFi = weather != Weather::Refused});
}

HttpReply SoakNetwork::answer(const HttpRequest& request) const {
    if (weather_ == Weather::Refused) {
        return {.error = "Could not connect to the server"};
    }
    if (weather_ == Weather::ServerErrors) {
        return {.status = SERVER_ERROR, .body = "Internal Server Error"};
    }
    if (request.url.find(CONTENT_FOLDER) != std::string::npos) {
        return serveContent(request);
    }
    if (request.url.find("redeem_voucher.php") != std::string::npos) {
        return voucherReply(voucherCredits_);
    }
    return {.status = NOT_FOUND};
}

}  // namespace quenzy::soak
