/*
 * Builds whole HTML pages as strings: each public function puts together its title and content,
 * and page() wraps them in the common frame and style. The casino list combines a fixed table of
 * offsets with the player's position, while the leaderboard works only from the scores and the
 * rank that its caller passes in. Nothing is escaped for HTML on the way, so whatever reaches
 * page() must already be valid markup. No state is kept between calls.
 */
#include "server/Pages.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "Platform/Net/Url.hpp"
#include "Platform/System/Digest.hpp"

namespace quenzy::server::pages {
namespace {

// This goes into the page as an argument of fmt::format, not as part of its format string, so the
// braces here are not doubled.
constexpr std::string_view STYLE = R"(
body { background: #140a30; color: #e9e2ff; font-family: sans-serif; font-size: 15px; margin: 0; }
.page { max-width: 640px; margin: 0 auto; padding: 12px; }
h1 { color: #ffd95a; font-size: 22px; margin: 8px 0 12px; text-align: center; }
table { border-collapse: collapse; width: 100%; }
td, th { border-bottom: 1px solid #37107e; padding: 8px; text-align: left; }
.own { color: #ffd95a; font-weight: bold; }
a { background: #2c1668; border: 1px solid #8236e0; border-radius: 10px; color: #c9bcf2; display: block;
    margin-bottom: 10px; padding: 12px; text-decoration: none; }
a b { color: #fff; display: block; font-size: 17px; margin-bottom: 4px; }
a i { color: #e4ca42; display: block; font-style: normal; margin-top: 4px; }
)";

constexpr std::string_view LICENCE = R"(
<p>Orvalt Quenzy is a game of chance that is played for fun, with play credits only.</p>
<ol>
<li><p>You may install and play the game on your own devices for your personal entertainment.</p></li>
<li><p>Credits have no monetary value. They cannot be exchanged for money, goods or prizes, and success in this
game says nothing about success in gambling for real money.</p></li>
<li><p>The game sends its game server a random installation id, the kind of system that it runs on, your country
and language, your balance, play statistics and error reports.</p></li>
<li><p>The game is provided as it is, without warranty of any kind.</p></li>
</ol>)";

// The texts are joined with '*' in casinoLink(), after a '!', so a text that held either character
// would blur where one field ends. Name, street and jackpot also go into the markup as they stand.
struct Casino {
    std::string_view name;
    std::string_view street;
    std::string_view hours;
    std::string_view phone;
    std::string_view jackpot;
    /// Degrees from the player.
    double north;
    double east;
};

constexpr std::array<Casino, 5> CASINOS{{
    {"The Gilded Plum", "12 Lantern Walk", "Open day and night", "555-0142", "1,284,500", 0.21, -0.34},
    {"Casino Vellamar", "3 Tidewater Parade", "Daily from 2 pm", "555-0117", "640,250", -0.45, 0.52},
    {"Seven Bells Hall", "77 Belfry Lane", "Daily from 6 pm", "555-0177", "77,700", 0.68, 0.83},
    {"Palais Drevanne", "1 Orangery Square", "Closed on Mondays", "555-0163", "2,910,000", -0.74, -1.12},
    {"The Lucky Otter", "48 Millrace Road", "Weekends only", "555-0108", "35,980", 1.15, -0.61},
}};

std::string page(std::string_view title, std::string_view content) {
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta "
        "charset=\"utf-8\"><title>{0}</title><style>{1}</style></head>\n"
        "<body><div class=\"page\"><h1>{0}</h1>{2}</div></body></html>\n",
        title, STYLE, content);
}

/// A player's id is what a report is filed under, so the page shows only a digest of it.
std::string nickname(const std::string& player) {
    // Six characters keep the table narrow, but two players can then get the same nickname, so it
    // must not serve as a key.
    return "Player " + sha1(player).substr(0, 6);
}

// For a player at 10, 20 the first casino gives
// "!10.2100*19.6600!The_Gilded_Plum*12_Lantern_Walk*" and so on, up to the jackpot. The visible
// text of the link keeps its spaces, as it is made from the fields themselves.
std::string casinoLink(const Casino& casino, double latitude, double longitude) {
    std::string details =
        fmt::format("{}*{}*{}*{}*{}", casino.name, casino.street, casino.hours, casino.phone, casino.jackpot);
    std::ranges::replace(details, ' ', '_');
    // Near a pole or the date line the sum can leave the valid range: 89.5 + 1.15 is held at
    // 90.0000. A longitude is held at 180 too, not wrapped round to the other side.
    const std::string selection =
        fmt::format("!{:.4f}*{:.4f}!{}", std::clamp(latitude + casino.north, -90.0, 90.0),
                    std::clamp(longitude + casino.east, -180.0, 180.0), details);
    // The latitude and longitude parameters repeat the player's own position; the casino's is
    // inside the selection, which follows "response" without an equals sign.
    return fmt::format(
        R"(<a href="index.php?latitude={}&amp;longitude={}&amp;response{}"><b>{}</b>{}<i>Jackpot {}</i></a>)",
        latitude, longitude, urlEscape(selection), casino.name, casino.street, casino.jackpot);
}

}  // namespace

std::string failure(int status) {
    return page(fmt::format("{} Error", status), "<p>The game server cannot answer this request.</p>");
}

std::string licence() {
    return page("End User Licence Agreement", LICENCE);
}

std::string leaderboard(const std::vector<Score>& best, const std::string& player,
                        std::optional<std::int64_t> rank) {
    std::string content = rank ? fmt::format("<p>Your rank: <span class=\"own\">{}</span></p>", *rank)
                               : "<p>You have not reported a balance yet.</p>";
    content += "<table><tr><th>Rank</th><th>Player</th><th>Credits</th></tr>";
    for (const Score& score : best) {
        // The place is that of the first entry with the same credits, so 500, 300, 300, 100 are
        // numbered 1, 2, 2, 4, which agrees with Records::rankOf(). This holds only if `best`
        // starts with the highest score and is sorted downwards, as Records::bestScores() returns
        // it.
        const auto place = std::ranges::find(best, score.credits, &Score::credits) - best.begin() + 1;
        const bool isOwn = score.player == player;
        content += fmt::format("<tr{}><td>{}</td><td>{}</td><td>{}</td></tr>", isOwn ? " class=\"own\"" : "",
                               place, isOwn ? "You" : nickname(score.player), score.credits);
    }
    return page("Leaderboard", content + "</table>");
}

std::string casinosNear(double latitude, double longitude) {
    std::string links;
    for (const Casino& casino : CASINOS) {
        links += casinoLink(casino, latitude, longitude);
    }
    return page("Casinos near you", links);
}

}  // namespace quenzy::server::pages
