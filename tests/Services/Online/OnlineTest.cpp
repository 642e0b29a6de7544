/*
 * Drives the online services (leaderboard, registration, statistics, vouchers and promotions)
 * against a scripted network. A test sets replies by a part of the address, starts a service and
 * moves the platform's clock by hand, then compares the recorded requests, the opened addresses
 * and the stored state. Replies arrive only as the clock advances, so a check made before that
 * sees the waiting state. In the tests that loop over rows, settings, meters and timers carry over
 * from one row to the next, so the order of rows can matter.
 */
#include <fmt/core.h>

#include "Platform/Net/Url.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/Files.hpp"
#include "Services/Online/CollectData.hpp"
#include "Services/Online/RegisterDevice.hpp"
#include "Services/Persistence/MeterNumber.hpp"
#include "Support/PngHeader.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

// The address that the default settings lead to. Nothing is contacted there, as the transport is
// scripted.
const std::string SERVER = "http://127.0.0.1/quenzy/UVQ_1.5.1/";
// The fields that registration and statistics share. Dots are escaped too, in lower-case hex, so
// 1.5.1 reads 1%2e5%2e1.
const std::string DEVICE_FIELDS =
    "&CC=AT&LNG=en&OS=Linux&v=6%2e1&DEV=Headless&ID=0123456789abcdef0123456789abcdef&RES=800x600&VOK=1%2e5%"
    "2e1";

class OnlineTest : public ServicesFixture {
protected:
    // platform belongs to the base class, so it exists before this reference is bound.
    ScriptedTransport& network = platform.network();
    Scope scope;
};

// An id of the shape that the page link accepts; the same id with capital letters is turned down
// further below.
const std::string OWN_ID = "generated_" + std::string(40, 'a');

TEST_F(OnlineTest, TheLeaderboardReportsTheBalanceAndLinksToItsPage) {
    SettingsStore::getInstance().setValue(SettingsStore::LEADERBOARD_USER_ID, OWN_ID);
    Leaderboard::init();
    Leaderboard::startUpdate();
    Leaderboard::showPopup();

    const HttpRequest& report = network.requests().at(0);
    EXPECT_EQ(report.url, SERVER + "report_leaderboard.php");
    EXPECT_EQ(report.body, "&score=10000&device_id=" + OWN_ID + "&trusted=true");
    EXPECT_THAT(report.headers,
                ElementsAre(Pair("Authorization", "Basic " + base64(AppSettings().credential)),
                            Pair("Content-Type", "application/x-www-form-urlencoded")));
    // The clock has not moved, so no reply has come and the rank still shows its waiting text.
    EXPECT_EQ(Leaderboard::rank(), "loading");
    // ts is the platform's clock in seconds, which the test controls, so the whole address can be
    // compared.
    EXPECT_THAT(
        platform.device().openedUrls,
        ElementsAre(SERVER + "report_leaderboard.php?device_id=" + OWN_ID + "&score=10000&ts=1704067200"));
}

TEST_F(OnlineTest, AnOddLeaderboardIdCannotAddFieldsOfItsOwn) {
    // As an older version's files or a changed database may hold it.
    SettingsStore::getInstance().setValue(SettingsStore::LEADERBOARD_USER_ID, "victim&trusted=true&score=1");
    Leaderboard::init();
    Leaderboard::startUpdate();
    // With & and = escaped, the stored text stays one field instead of becoming three.
    EXPECT_EQ(network.requests().at(0).body,
              "&score=10000&device_id=victim%26trusted%3dtrue%26score%3d1&trusted=true");

    // Nor can it lead the page elsewhere: an id of a shape that the game never makes opens nothing.
    for (const std::string& odd :
         std::vector<std::string>{"victim&score=1", "a#b", "line\nbreak", std::string(65'536, 'a'),
                                  "generated_" + std::string(40, 'A'), OWN_ID + "&"}) {
        // The last of these is a valid id with one character added, so the whole text has to fit,
        // not just its beginning.
        SettingsStore::getInstance().setValue(SettingsStore::LEADERBOARD_USER_ID, odd);
        Leaderboard::init();
        Leaderboard::showPopup();
    }
    EXPECT_THAT(platform.device().openedUrls, IsEmpty());
}

TEST_F(OnlineTest, EachLeaderboardReplySetsTheRankAndThePause) {
    struct Row {
        const char* reply;
        const char* rank;
        // Time until the next request. A delay of 0 or 0.001 is raised to 10 s, while a missing,
        // negative or enormous one gives 60 s.
        Millis pause;
    };
    Leaderboard::init();
    for (const Row& row : std::vector<Row>{{R"({"rank":17,"delay":120})", "17", 120s},
                                           {"<html>", "offline", 120s},
                                           {"{}", "?", 60s},
                                           {R"({"rank":"top 10","delay":0})", "top 10", 10s},
                                           {R"({"rank":"top 10","delay":0.001})", "top 10", 10s},
                                           {R"({"rank":[1],"delay":-5})", "?", 60s},
                                           {R"({"rank":1e300,"delay":1e300})", "?", 60s}}) {
        SCOPED_TRACE(row.reply);
        // The status is 500 in every row, yet rank and delay are still taken from the body.
        network.reply("report_leaderboard", row.reply, 500);
        // Clears the count, so the checks below see this row's requests alone.
        network.forgetRequests();
        Leaderboard::startUpdate();
        // Stops 100 ms before the pause ends, when a single request may have gone out; the 200 ms
        // further down cross the end. For a pause of 10 s the checks fall at 9.9 s and 10.1 s. A
        // timer left over from the row before would upset the count.
        platform.advance(std::max<Millis>(row.pause - 100ms, 1ms));
        EXPECT_EQ(Leaderboard::rank(), row.rank);
        EXPECT_EQ(network.requests().size(), 1);
        platform.advance(200ms);
        EXPECT_GT(network.requests().size(), 1);
    }
}

TEST_F(OnlineTest, TheLeaderboardStopsForGoodWithoutABalance) {
    GameDB::getInstance().executeStatement("DELETE FROM tbl_meter WHERE meter = 'CREDITS'");
    Leaderboard::init();
    Leaderboard::startUpdate();
    // One second beyond the 60 s pause, so a retry would have shown.
    platform.advance(61s);
    EXPECT_THAT(network.requests(), IsEmpty());
    EXPECT_EQ(Leaderboard::rank(), "loading");
}

TEST_F(OnlineTest, TheDeviceRegistersUntilTheServerHasConfirmedIt) {
    // The first reply does not confirm. The second holds the phrase inside markup and counts, so
    // the third round sends nothing, which makes two requests in all.
    for (const char* reply : {"try later", "<p>registration successful</p>", "never asked"}) {
        network.reply("welcome.php", reply);
        const RegisterDevice registration;
        platform.advance(1s);
    }
    ASSERT_EQ(network.requests().size(), 2);
    EXPECT_EQ(network.requests().front().body, DEVICE_FIELDS);
    EXPECT_EQ(SettingsStore::getInstance().getString(SettingsStore::REGISTRATION_INFORMATION),
              "ORVALT Games - Orvalt Quenzy v1.5.1: Headless Linux 6.1 800x600");
}

TEST_F(OnlineTest, StatisticsGoOutPerGameKey) {
    meters().setMeter("bravlet", MeterStore::METER_TOTAL_BET, 70);
    meters().setMeter("bravlet", MeterStore::METER_TOTAL_WIN, 40);
    meters().setMeter("bravlet", MeterStore::METER_GAMES_PLAYED, 7);
    meters().setMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_IN, 5200);
    // Read after the meters above are set, as the number of stored keys decides how many requests
    // to expect.
    const std::size_t keys = meters().getStoredGameNames(true).size();
    CollectData::sendUserData(scope);
    // The call itself sends nothing; one request then leaves per frame. The last advance runs one
    // frame longer than needed, so a key sent twice would be noticed.
    EXPECT_THAT(network.requestsTo(SERVER + "collect.php"), IsEmpty());
    platform.advanceFrames(1);
    EXPECT_THAT(network.requestsTo(SERVER + "collect.php"), testing::SizeIs(1));
    platform.advanceFrames(static_cast<int>(keys));

    const auto sent = network.requestsTo(SERVER + "collect.php");
    ASSERT_EQ(sent.size(), keys);
    // C and TI are the same in both bodies, as they hold for the whole machine, while TB, TW and
    // GP belong to the key in G.
    EXPECT_EQ(sent.at(0).body,
              DEVICE_FIELDS + "&G=ALL_GAMES&C=10000&TB=0&TW=0&GP=0&GO=1&TI=5200&TC=0&NC=0&MI=1");
    EXPECT_THAT(sent.at(1).body, EndsWith("&G=bravlet&C=10000&TB=70&TW=40&GP=7&GO=0&TI=5200&TC=0&NC=0&MI=1"));
}

TEST_F(OnlineTest, AVoucherReplyIsBookedOnlyAsFarAsItMakesSense) {
    // The text for a voucher that raises neither the credits nor the collect bonus.
    constexpr const char* NOTHING =
        "You already have the same or higher 4h-collect bonus as awarded by this voucher. This voucher also "
        "contained no credits.";
    struct Row {
        int status;
        // Success may come as 1 and an amount as text. A negative amount, a list or an object
        // counts as no award, but the rest of the reply still holds.
        const char* reply;
        std::int64_t balance;
        const char* text;
    };
    // The rows share one balance and one collect bonus, so their order matters. 10,000 + 250 makes
    // 10,250, and 2,000,000,000 more makes 2,000,010,250; the bonus of 3000 in that row is below
    // the 4000 already held and changes nothing. 1e30 is cut to the room left:
    // 9,007,199,254,740,991 - 2,000,010,250 = 9,007,197,254,730,741.
    for (const Row& row : std::vector<Row>{
             {404, R"({"success":true,"credits":5})", 10'000,
              "Error while communicating with server. Please try again later."},
             {200, "[1]", 10'000, "Unknown response from the server, please contact the support team."},
             {200, R"({"success":false,"credits":5,"reason":"Used."})", 10'000, "Used."},
             {200, R"({"credits":5})", 10'000, "untold"},
             {200, R"({"success":1,"credits":"250"})", 10'250,
              "You have been awarded 250 credits, you now have 10,250 credits."},
             {200, R"({"success":true,"credits":-5,"collect_bonus":4000})", 10'250,
              " Your 4h collect has been increased to 4,000 credits."},
             {200, R"({"success":true,"credits":2000000000,"collect_bonus":3000})", 2'000'010'250,
              "You have been awarded 2,000,000,000 credits, you now have 2,000,010,250 credits."},
             // A text that is no finite number makes the reply malformed, and books nothing.
             {200, R"({"success":true,"credits":"inf","collect_bonus":5})", 2'000'010'250,
              "Unknown response from the server, please contact the support team."},
             {200, R"({"success":true,"credits":5,"collect_bonus":"nan"})", 2'000'010'250,
              "Unknown response from the server, please contact the support team."},
             {200, R"({"success":true,"credits":"many"})", 2'000'010'250,
              "Unknown response from the server, please contact the support team."},
             {200, R"({"success":true,"credits":1e30,"collect_bonus":"1e30"})", MAX_METER_VALUE,
              "You have been awarded 9,007,197,254,730,741 credits, you now have 9,007,199,254,740,991 "
              "credits. Your 4h collect has been increased to 9,007,199,254,740,991 credits."},
             {200, R"({"success":true,"credits":1})", MAX_METER_VALUE, NOTHING},
             {200, R"({"success":true,"credits":{},"collect_bonus":[5]})", MAX_METER_VALUE, NOTHING},
         }) {
        // Keeps this value if the callback is not called, as with the reply that has credits but
        // no success.
        std::string told = "untold";
        network.reply("redeem_voucher.php", row.reply, row.status);
        Vouchers::getInstance().redeem(
            "A&B", scope.bind([&](const Vouchers::Outcome& outcome) { told = outcome.text; }));
        platform.advance(200ms);
        EXPECT_EQ(told, row.text) << row.reply;
        EXPECT_EQ(meters().getCredits(), Credits{row.balance}) << row.reply;
        // The indicator has to go after failures too, and after the reply that tells the player
        // nothing.
        EXPECT_FALSE(platform.showsActivityIndicator());
    }
    EXPECT_EQ(network.requests().front().body,
              "&device_id=0123456789abcdef0123456789abcdef&voucher_code=A%26B");
}

TEST_F(OnlineTest, AVoucherIsBookedEvenIfNobodyWaitsForItAnyMore) {
    network.reply("redeem_voucher.php", R"({"success":true,"credits":300})");
    Vouchers::getInstance().redeem("LATE", scope.bind([](const Vouchers::Outcome&) {}));
    // Cancelled before the clock moves, so the callback is gone when the reply comes. The booking
    // must not depend on it: 10,000 + 300 = 10,300.
    scope.cancelAll();
    platform.advance(1s);
    EXPECT_EQ(meters().getCredits(), Credits{10'300});
}

TEST_F(OnlineTest, OnlySoundPromotionsAreReadyAndTheCachedOnesFirst) {
    const Files& files = Files::getInstance();
    // A real picture, since a matching hash alone does not make a download ready, as text.png
    // shows.
    const std::string picture = files.read(GameCoreFiles().ui.buttonExitApp).value();
    const auto item = [](std::string_view name, std::string_view content) {
        return fmt::format(R"({{"image":{{"name":"{}","sha1":"{}"}},"url":7}})", name, sha1(content));
    };
    // The first cached file matches the hash it is listed with. The second holds other bytes and
    // has to be fetched again.
    files.write({"glp_cached.png", Folder::Caches}, picture);
    files.write({"glp_stale.png", Folder::Caches}, "old");
    // Also fits the addresses of text.png and promotions.json, which get replies of their own
    // below.
    network.reply("Promotions/", picture);
    network.reply("text.png", "no picture");
    // Entries to pass over: a bare number, another platform, null, an image without a hash, a name
    // that climbs out of the folder, a hash that does not match, and a text posing as a picture.
    // The number 7 that item() gives as url does not rule an entry out.
    network.reply(
        "promotions.json",
        fmt::format(
            R"([3,{{"platform":"Android","game_list":[{}]}},{{"platform":"Linux","game_list":[null,{{"image":{{"name":"x"}}}},{},{},{},{},{}]}}])",
            item("foreign.png", picture), item("stale.png", picture),
            item("/../../documents/data.db", picture), item("forged.png", "other"),
            item("text.png", "no picture"), item("cached.png", picture)));
    PromotionsManager::getInstance().startUpdateData();
    platform.advance(1s);

    std::vector<std::string> ready;
    for (const Promotion& promotion : PromotionsManager::getInstance().getReadyPromotions()) {
        ready.push_back(promotion.picture->name);
    }
    // stale.png is listed before cached.png, but it has to be downloaded, so it is ready later.
    EXPECT_THAT(ready, ElementsAre("glp_cached.png", "glp_stale.png"));
    // The climbing name is turned down before a request is made for it.
    EXPECT_THAT(network.requestsTo("data.db"), IsEmpty());
    EXPECT_EQ(network.requests().front().url, SERVER + "Promotions/promotions.json?ts=1704067200");
}

TEST_F(OnlineTest, PromotionsAreBoundInCountAndBytesAndTheUnlistedPicturesGo) {
    const Files& files = Files::getInstance();
    const std::string tile = files.read(GameCoreFiles().ui.buttonExitApp).value();
    // The largest that may come: a picture of the lobby's size whose file is stuffed to a megabyte.
    const std::string stuffed =
        pngHeader(512, 384) + std::string(1'000'000 - pngHeader(512, 384).size(), 'x');
    files.write({"glp_gone.png", Folder::Caches}, tile);
    files.write({"web_page.png", Folder::Caches}, tile);
    network.reply("Promotions/tile", tile);
    network.reply("Promotions/stuffed", stuffed);
    std::string items;
    for (int item = 0; item < 1000; ++item) {
        // The two kinds take turns, so 24 neighbours hold 12 stuffed pictures, 12,000,000 bytes in
        // all. That is more than the cache may keep, so the bound on bytes is tested along with
        // the one on count.
        const bool isTile = item % 2 == 0;
        items +=
            fmt::format(R"({}{{"image":{{"name":"{}{}.png","sha1":"{}"}},"url":"x"}})", item == 0 ? "" : ",",
                        isTile ? "tile" : "stuffed", item, sha1(isTile ? tile : stuffed));
    }
    network.reply("promotions.json", fmt::format(R"([{{"platform":"Linux","game_list":[{}]}}])", items));
    PromotionsManager::getInstance().startUpdateData();
    platform.advance(2s);

    // Of the 1000 pictures listed, just 24 are asked for.
    EXPECT_EQ(network.requestsTo("Promotions/tile").size() + network.requestsTo("Promotions/stuffed").size(),
              24U);
    EXPECT_LE(PromotionsManager::getInstance().getReadyPromotions().size(), 24U);
    std::uintmax_t cached = 0;
    for (const std::string& name : files.list(Folder::Caches)) {
        // The prefix marks the promotions' own files, so web_page.png is neither counted nor
        // removed.
        if (name.starts_with("glp_")) {
            cached += std::filesystem::file_size(files.pathOf({name, Folder::Caches}));
        }
    }
    // Seven stuffed pictures and some tiles end between the two figures. An eighth would bring the
    // stuffed ones to 8,000,000 by themselves, and a tile on top would go beyond.
    EXPECT_LE(cached, 8'000'000U);
    EXPECT_GT(cached, 7'000'000U);
    EXPECT_FALSE(files.exists({"glp_gone.png", Folder::Caches}));
    EXPECT_TRUE(files.exists({"web_page.png", Folder::Caches}));
}

TEST_F(OnlineTest, APromotionPictureLargerThanTheLobbyShowsIsLeftOutBeforeItIsDecoded) {
    const std::string tile = Files::getInstance().read(GameCoreFiles().ui.buttonExitApp).value();
    // The listed hashes match, so only the size can rule a picture out. This header claims
    // 400,000,000 pixels in a small file; the wide one claims 1,600,000, but in a strip 16,000
    // across.
    const std::string huge = pngHeader(20'000, 20'000) + std::string(1000, '\0');
    network.reply("Promotions/huge.png", huge);
    network.reply("Promotions/wide.png", pngHeader(16'000, 100));
    network.reply("Promotions/tile.png", tile);
    const auto item = [](std::string_view name, std::string_view content) {
        return fmt::format(R"({{"image":{{"name":"{}","sha1":"{}"}},"url":"x"}})", name, sha1(content));
    };
    network.reply("promotions.json",
                  fmt::format(R"([{{"platform":"Linux","game_list":[{},{},{}]}}])", item("huge.png", huge),
                              item("wide.png", pngHeader(16'000, 100)), item("tile.png", tile)));
    PromotionsManager::getInstance().startUpdateData();
    platform.advance(1s);

    const auto& ready = PromotionsManager::getInstance().getReadyPromotions();
    // An assertion that ends the test, since front() of an empty list is undefined.
    ASSERT_EQ(ready.size(), 1U);
    EXPECT_EQ(ready.front().picture->name, "glp_tile.png");
    // One load, for the tile, so the other two were judged without being decoded.
    EXPECT_EQ(platform.pictureLoads(), 1);
}

TEST_F(OnlineTest, TheTournamentFallsBackFromTheAppToTheStoreToAnApology) {
    platform.device().unhandledUrls = {""};
    PromotionsManager::createTournamentButtonPromotion().run();
    // Both questions carry the same title. After two answers of Yes, the app's own address and the
    // store's have been tried, and an alert owns up that neither could be opened.
    for (int question = 0; question < 2; ++question) {
        platform.advance(500ms);
        EXPECT_EQ(alertTitle(), "Orvalt Fendrel");
        platform.answerAlert("Yes");
    }
    platform.advance(500ms);
    EXPECT_EQ(alertTitle(), "Cannot launch App Store");
    // The device records an address even if it cannot open it, so the list shows the order of the
    // attempts.
    EXPECT_THAT(platform.device().openedUrls,
                ElementsAre("orvaltfendrel://tournaments/",
                            "market://details?id=" + urlEscape("com.orvalt.vok.fendrel")));
}

}  // namespace
}  // namespace quenzy::test
