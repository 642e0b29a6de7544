/*
 * Turns the fields or names of a request into a Reply. Form handlers hand their input to records_
 * and answer in plain text or JSON, page handlers wrap HTML from pages, and file handlers read
 * below dataDir_ or contentDir_. Malformed or oversized input gets an error page through
 * Reply::failure, while a voucher that cannot be redeemed gets a normal 200 answer in JSON that
 * gives the reason.
 */
#include "server/Endpoints.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/System/Files.hpp"
#include "server/Pages.hpp"

namespace quenzy::server {
namespace {

namespace fs = std::filesystem;

// Sent to the client as "delay" in the answer to a saved score.
constexpr int SECONDS_BETWEEN_REPORTS = 60;
constexpr int LEADERBOARD_LENGTH = 20;
constexpr const char* JSON_TYPE = "application/json";
/// Far more than the device facts and the statistics of a game take.
constexpr std::size_t MAX_RECORD_BYTES = 4096;

struct Voucher {
    std::int64_t credits = 0;
    std::int64_t collectBonus = 0;
};

// An absent field and an empty one look the same to callers.
std::string field(const Fields& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found != fields.end() ? found->second : std::string();
}

template <typename Number>
std::optional<Number> numberField(const Fields& fields, const std::string& name) {
    const std::string text = field(fields, name);
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12" gives 12, while "12x", " 12", an empty field and a
    // value out of range for Number give nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string toJson(const nlohmann::json& value) {
    // Form text need not be valid UTF-8. With replace, bad bytes become U+FFFD, where the default
    // handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Reply jsonReply(const nlohmann::json& value) {
    return {JSON_TYPE, toJson(value)};
}

Reply textReply(std::string text) {
    return {"text/plain", std::move(text)};
}

Reply pageReply(std::string html) {
    return {"text/html; charset=utf-8", std::move(html)};
}

Reply refusal(const std::string& reason) {
    return jsonReply({{"success", false}, {"reason", reason}});
}

/// Neither a name nor a link can lead out of `root`.
Reply fileReply(const fs::path& root, const fs::path& name) {
    std::error_code error;
    const fs::path file = fs::canonical(root / name, error);
    // The canonical path has its links resolved, so it equals root plus name only if nothing
    // redirected it. If "a.json" links to /tmp/b, file is /tmp/b and the answer is 404; a missing
    // file gets the same through error.
    const bool isInside = !error && file == fs::canonical(root, error) / name;
    std::ifstream stream(file, std::ios::binary);
    if (!isInside || !fs::is_regular_file(file) || !stream) {
        return Reply::failure(Status::notFound);
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return {name.extension() == ".json" ? JSON_TYPE : "application/octet-stream", std::move(content).str()};
}

std::optional<Voucher> findVoucher(const fs::path& file, const std::string& wanted) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::string code;
        Voucher voucher;
        std::istringstream words(line);
        // A line counts only if a word and two integers can be read from it; others are passed
        // over. The first match wins. The test for '#' matters for lines that would otherwise
        // parse, such as "#OLD 100 5".
        if (words >> code >> voucher.credits >> voucher.collectBonus && !code.starts_with('#') &&
            code == wanted) {
            return voucher;
        }
    }
    return std::nullopt;
}

}  // namespace

Reply Reply::failure(Status status) {
    Reply reply = pageReply(pages::failure(static_cast<int>(status)));
    reply.status = static_cast<int>(status);
    return reply;
}

// records_ is built from the member dataDir_, because the parameter has been moved from by then.
// This relies on dataDir_ being declared before records_.
Endpoints::Endpoints(fs::path dataDir, fs::path contentDir)
    : dataDir_(std::move(dataDir)), contentDir_(std::move(contentDir)), records_(dataDir_ / "server.db") {}

Reply Endpoints::registerDevice(const Fields& form) {
    if (field(form, "ID").empty()) {
        return Reply::failure(Status::badRequest);
    }
    const std::string facts = toJson(form);
    // The limit applies to the JSON, with its names, quotes and escapes, not to the form as it was
    // sent.
    if (facts.size() > MAX_RECORD_BYTES) {
        return Reply::failure(Status::tooLarge);
    }
    records_.saveDevice(field(form, "ID"), facts);
    return textReply("registration successful");
}

Reply Endpoints::recordStatistics(const Fields& form) {
    const std::string figures = toJson(form);
    if (figures.size() > MAX_RECORD_BYTES) {
        return Reply::failure(Status::tooLarge);
    }
    records_.saveStatistics(field(form, "ID"), field(form, "G"), figures);
    return textReply("ok");
}

Reply Endpoints::recordError(const Fields& form) {
    records_.saveError(field(form, "ID"), field(form, "ERR"));
    return textReply("ok");
}

Reply Endpoints::redeemVoucher(const Fields& form) {
    const std::string code = field(form, "voucher_code");
    const std::optional<Voucher> voucher = findVoucher(dataDir_ / VOUCHER_FILE, code);
    if (!voucher) {
        return refusal("This voucher code is not valid.");
    }
    // Claimed only once the code is known to exist, so a mistyped code makes no claim. The result
    // of this one call decides whether the credits are granted.
    if (!records_.claimVoucher(code, field(form, "device_id"))) {
        return refusal("This voucher has already been redeemed.");
    }
    return jsonReply(
        {{"success", true}, {"credits", voucher->credits}, {"collect_bonus", voucher->collectBonus}});
}

Reply Endpoints::reportScore(const Fields& form) {
    const std::string player = field(form, "device_id");
    const auto score = numberField<std::int64_t>(form, "score");
    if (player.empty() || !score) {
        return Reply::failure(Status::badRequest);
    }
    records_.saveScore({player, *score}, field(form, "trusted") == "true");
    // The rank is asked for after saving, so that the new score can count towards it; 0 stands for
    // no rank.
    return jsonReply({{"rank", records_.rankOf(player).value_or(0)}, {"delay", SECONDS_BETWEEN_REPORTS}});
}

Reply Endpoints::leaderboardPage(const Fields& query) {
    const std::string player = field(query, "device_id");
    return pageReply(
        pages::leaderboard(records_.bestScores(LEADERBOARD_LENGTH), player, records_.rankOf(player)));
}

Reply Endpoints::casinoPage(const Fields& query) {
    const auto coordinate = [&](const std::string& name, double limit) {
        const double degrees = numberField<double>(query, name).value_or(0);
        // Written so that NaN, which from_chars accepts, fails the comparison and becomes 0, as
        // does a latitude of 91. The other coordinate is judged separately.
        return std::abs(degrees) <= limit ? degrees : 0;
    };
    return pageReply(pages::casinosNear(coordinate("latitude", 90), coordinate("longitude", 180)));
}

Reply Endpoints::licencePage() {
    return pageReply(pages::licence());
}

Reply Endpoints::promotionFile(const std::string& name) const {
    const fs::path folder = dataDir_ / "Promotions";
    // Without a list the client gets an empty array instead of a 404; a list that exists goes
    // through the same checks as other files.
    if (name == "promotions.json" && !fs::exists(folder / name)) {
        return jsonReply(nlohmann::json::array());
    }
    return Files::isPlainName(name) ? fileReply(folder, name) : Reply::failure(Status::notFound);
}

Reply Endpoints::contentFile(const std::string& folder, const std::string& name) const {
    // Each part is checked by itself, before joining adds a separator between them.
    const bool isPlain = Files::isPlainName(folder) && Files::isPlainName(name);
    return isPlain ? fileReply(contentDir_, fs::path(folder) / name) : Reply::failure(Status::notFound);
}

}  // namespace quenzy::server
