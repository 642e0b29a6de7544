/*
 * Checks that meters, settings and purchases outlive a restart, that a row changed behind the
 * stores' back is noticed through its checksum, and that the older version's files are taken over
 * once. Tests write through a store and then look with raw SQL or after restart(), which ends the
 * running services and loads the same files again. Raw SQL also plays the tampering, since it
 * changes a value and leaves the checksum as it was. The import happens during the start, so older
 * files must be laid out before restart(). The suites are one fixture under several names.
 */
#include <fmt/core.h>

#include "Platform/System/Digest.hpp"
#include "Services/Persistence/LegacyDataStore.hpp"
#include "Services/Persistence/MeterNumber.hpp"
#include "Services/Persistence/PersistenceFixture.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

using MeterStoreTest = PersistenceFixture;
using SettingsStoreTest = PersistenceFixture;
using PurchaseStoreTest = PersistenceFixture;
using LegacyImportTest = PersistenceFixture;

TEST_F(MeterStoreTest, StartsANewPlayerAndKeepsWhatIsWritten) {
    restart();
    EXPECT_THAT(
        allMeters(),
        StartsWith("ALL_GAMES/COLLECT_BONUS=1000 ALL_GAMES/COLLECT_TIMESTAMP=0 ALL_GAMES/CREDITS=10000 "
                   "ALL_GAMES/GAME_OPENED=1 ALL_GAMES/NUMBER_OF_MYSTERY_PURCHASES=0 "
                   "ALL_GAMES/TOTAL_COLLECT=0 ALL_GAMES/TOTAL_IN=0 bravlet/"));
    // Eight games with four meters each make 32, all starting at zero.
    EXPECT_EQ(select("SELECT count(*) FROM tbl_meter WHERE game != 'ALL_GAMES' AND meter_value = 0"), "32");
    EXPECT_THAT(meters().getStoredGameNames(), ElementsAre("bravlet", "chezzaro", "ostrevin", "quimbly",
                                                           "sablinor", "tarnekh", "tazzuko", "velmorra"));
    EXPECT_EQ(meters().getStoredGameNames(true).front(), "ALL_GAMES");

    // A meter never written is absent rather than zero, but adding to it counts from zero and
    // creates it.
    EXPECT_EQ(meters().getMeter("ALL_GAMES", "NUMBER_OF_COLLECTS"), std::nullopt);
    EXPECT_EQ(meters().addToMeter("ALL_GAMES", "NUMBER_OF_COLLECTS", 3), 3);
    // The final 1 shows that all sixteen digits are stored and read back exactly.
    EXPECT_EQ(meters().addToCredits(Credits{5'000'000'000'000'001}), Credits{5'000'000'000'010'001});
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{5'000'000'000'010'001});
    EXPECT_TRUE(meters().isAllMetersTrusted());
}

TEST_F(MeterStoreTest, AChangedMeterStaysUsableAndIsUntrustedForGood) {
    // On the right is the balance read afterwards: fractions are cut off, text and NULL count as
    // 0, and infinity (1e999) or too large a number is capped at MAX_METER_VALUE. Without a
    // checksum the value itself stays, 10000.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"meter_value = 777", 777},
        {"meter_value = 12.75", 12},
        {"meter_value = 'lots'", 0},
        {"meter_value = NULL", 0},
        {"meter_value = 1e999", MAX_METER_VALUE},
        {"meter_value = 9223372036854775807", MAX_METER_VALUE},
        {"checksum = NULL", 10'000},
    };
    for (const auto& [change, credits] : cases) {
        SCOPED_TRACE(change);
        db().close();
        db().wipeDB();
        restart();
        // An untouched meter for comparison: it must keep its 40 and its trust.
        meters().setMeter("bravlet", "TOTAL_WIN", 40);
        db().executeStatement({fmt::format("UPDATE tbl_meter SET {} WHERE meter = 'CREDITS'", change), {}});

        restart();
        EXPECT_FALSE(meters().isAllMetersTrusted());
        EXPECT_EQ(meters().getCredits(), Credits{credits});
        EXPECT_EQ(meters().getMeter("bravlet", "TOTAL_WIN"), 40);
        // 777 becomes 778, while a balance already at the cap stays there instead of overflowing.
        EXPECT_EQ(meters().addToCredits(Credits{1}), Credits{std::min(credits + 1, MAX_METER_VALUE)});
        // The changed row carries this word in place of a matching checksum; otherwise adding one
        // credit would make the altered balance trusted again.
        EXPECT_EQ(select("SELECT group_concat(meter) FROM tbl_meter WHERE checksum = 'UNTRUSTED'"),
                  "CREDITS");

        restart();
        EXPECT_FALSE(meters().isAllMetersTrusted());
    }
}

TEST_F(MeterStoreTest, NoticesAChangeWhileRunningAtTheNextRead) {
    restart();
    db().executeStatement("UPDATE tbl_meter SET meter_value = 9 WHERE meter = 'COLLECT_BONUS'");
    // No restart in between: the read itself checks the row, and it still returns the changed
    // value.
    EXPECT_EQ(meters().getCollectCredits(), Credits{9});
    EXPECT_FALSE(meters().isAllMetersTrusted());
    EXPECT_TRUE(
        platform.device().hasPrinted("MeterStore: ALL_GAMES/COLLECT_BONUS has been tampered with! value=9"));
}

TEST_F(MeterStoreTest, TrustsOnlyWhatWasWrittenUnderItsKey) {
    restart();
    // The same file under another key: the checksums stored by the first start no longer match.
    restart({.checksumKey = std::string(64, 'k')});
    EXPECT_FALSE(meters().isAllMetersTrusted());
}

TEST_F(SettingsStoreTest, StoresEverythingAsText) {
    restart();
    // The length limit leaves the five switches and drops longer values.
    EXPECT_EQ(
        select("SELECT group_concat(name || '=' || value, ' ') FROM tbl_setting WHERE length(value) < 9"),
        "sound=true shake2spin=false backlight=true touch2spin=false turbo=false");
    EXPECT_EQ(settings().getString(SettingsStore::REGISTRATION_INFORMATION), std::nullopt);

    settings().setValue("sound", false);
    settings().setValue("one", 1);
    settings().setValue("word", "yes");
    settings().setValue("turbo", std::nullopt);
    // The step expression restarts, so the same checks run once on the live stores and once on
    // what was loaded from disk. Where a value is stored, the default passed is its opposite, so a
    // lost value cannot pass unnoticed.
    for (int run = 0; run < 2; ++run, restart()) {
        EXPECT_FALSE(settings().getBoolean("sound", true));
        EXPECT_TRUE(settings().getBoolean("one", false));
        EXPECT_FALSE(settings().getBoolean("word", true));
        EXPECT_TRUE(settings().getBoolean("turbo", true));
        EXPECT_EQ(settings().getString("turbo", "fallback"), "fallback");
    }
    // The missing value ends the checksum's list, which leaves only the name: ":1:turbo".
    EXPECT_EQ(select("SELECT checksum FROM tbl_setting WHERE value IS NULL"),
              db().generateAntiTamperChecksum({"turbo"}));
}

TEST_F(SettingsStoreTest, AFailedWriteChangesNothing) {
    restart();
    db().executeStatement("PRAGMA query_only=ON");
    EXPECT_THROW(settings().setValue("sound", false), DbError);
    // The store must not take on the new value before the database has accepted it.
    EXPECT_TRUE(settings().getBoolean("sound", false));
}

TEST_F(PurchaseStoreTest, AnOrderPaysOnce) {
    restart();
    PurchaseStore& store = PurchaseStore::getInstance();
    const auto grant = [&] {
        db().doInTransaction([&] {
            // The credits are added before the order is stored, so when the second grant fails on
            // the known order id, the rollback has to take them back: 10000 + 5200 = 15200, not
            // 20400.
            meters().addToCredits(Credits{5'200});
            store.storePurchasedOrder({"order-1", 17, "today", "pack", Credits{5'200}, Credits{1'500}});
        });
    };
    EXPECT_FALSE(store.isKnownOrderId("order-1"));
    grant();
    EXPECT_TRUE(store.isKnownOrderId("order-1"));
    EXPECT_THROW(grant(), DbError);
    EXPECT_EQ(meters().getCredits(), Credits{15'200});
    EXPECT_EQ(select("SELECT checksum FROM tbl_purchase"),
              db().generateAntiTamperChecksum({"order-1", 17, "today", "pack", 5'200, 1'500}));
}

TEST_F(PurchaseStoreTest, NeedsOnlyTheOrderIdAndTheProduct) {
    restart();
    PurchaseStore& store = PurchaseStore::getInstance();
    EXPECT_THAT([&] { store.storePurchasedOrder({.product = "pack"}); },
                ThrowsMessage<std::exception>(StrEq("Missing orderId")));
    EXPECT_THAT([&] { store.storePurchasedOrder({.orderId = "a"}); },
                ThrowsMessage<std::exception>(StrEq("Missing product")));

    store.storePurchasedOrder({.orderId = "a", .product = "pack"});
    // Columns left NULL are absent from the row, while both amounts default to 0. The checksum
    // covers the order id alone, because the next value is missing and ends the list.
    EXPECT_THAT(db().selectRowsAsTable("SELECT * FROM tbl_purchase"),
                ElementsAre(DbRow{{"orderid", "a"},
                                  {"product", "pack"},
                                  {"credits", 0},
                                  {"collect_bonus", 0},
                                  {"checksum", db().generateAntiTamperChecksum({"a"})}}));
}

TEST_F(LegacyImportTest, TakesOverTheOlderVersionsFilesOnce) {
    writeDocuments(olderVersionFiles());
    restart();
    // The empty mystery.ini counts as one purchase just by being there. In the game file the later
    // totalBet wins, 120 over 7, and a total that is no number gives 0.
    EXPECT_THAT(
        allMeters(),
        AllOf(HasSubstr("COLLECT_BONUS=2500 ALL_GAMES/COLLECT_TIMESTAMP=1350000000 ALL_GAMES/CREDITS=5000 "),
              HasSubstr("MYSTERY_PURCHASES=1 "), HasSubstr("sablinor/GAME_OPENED=3 "),
              HasSubstr("chezzaro/GAMES_PLAYED=0 chezzaro/GAME_OPENED=0 chezzaro/TOTAL_BET=120 "
                        "chezzaro/TOTAL_WIN=80 ")));
    // Switches that options.ini does not name come out false, even the backlight, which is on for
    // a new player.
    EXPECT_EQ(select("SELECT group_concat(value, '|') FROM tbl_setting"),
              "ORVALT - an old registration|player-one|false|false|false|false|true");
    EXPECT_THAT(documentNames(), ElementsAre("data.db", "data.db-shm", "data.db-wal"));

    writeDocuments({{"credits.ini", "Credits: 1"}, {"options.ini", "sound=on"}, {"user.nfo", "another"}});
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{5'000});
    EXPECT_FALSE(settings().getBoolean("sound", true));
    // Once the database exists, older files are neither read nor deleted.
    EXPECT_THAT(documentNames(), ElementsAre("credits.ini", "data.db", "data.db-shm", "data.db-wal",
                                             "options.ini", "user.nfo"));
}

TEST_F(LegacyImportTest, ReadsTheBalanceOrFallsBack) {
    // The blank after the colon matters: "c:5000" gives 0. Fractions are cut off before the sign
    // is judged, so -0.5 becomes 0 and is kept, while -7.9 becomes -7 and falls back to 10000.
    // Numbers too small to represent count as 0, those too large fall back.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"c: 5000", 5'000},
        {"c:5000", 0},
        {"c:  +1.25e2 \n", 125},
        {"c: 0.5e+3", 500},
        {"c: 0.5e+400", 10'000},
        {"c: -500", 10'000},
        {"c: -7.9", 10'000},
        {"c: -0.5", 0},
        {"c:", 10'000},
        {"c: 12 coins", 10'000},
        {"c: 0x10", 10'000},
        {"c: +-1", 10'000},
        {"c: nan", 10'000},
        {"c: inf", 10'000},
        {"c: 1e999", 10'000},
        {"c: 1e18", 10'000},
        {"c: 1e-400", 0},
        {"c: -0.01e-999", 0},
        {"c: 1e-99999999999999999999", 0},
    };
    for (const auto& [text, balance] : cases) {
        writeDocuments({{"credits.ini", text}});
        EXPECT_EQ(LegacyDataStore().readCreditsFromDisk(), Credits{balance}) << text;
    }
    // Falling back on a bad number is silent; content without a colon is reported, as the test of
    // damaged files shows.
    EXPECT_THAT(errorReports(platform), IsEmpty());
}

TEST_F(LegacyImportTest, AFileTooLargeToReadIsDamagedAndGoes) {
    writeDocuments({{"credits.ini", "Credits: 5000"}});
    // Sparse: it takes no room on the disk.
    std::filesystem::resize_file(Files::getInstance().pathOf({"credits.ini", Folder::Documents}),
                                 std::uintmax_t{64} << 30);
    // The start must get past 64 GiB of content: it falls back to the opening balance and removes
    // the file.
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
    EXPECT_THAT(documentNames(), ElementsAre("data.db", "data.db-shm", "data.db-wal"));
}

TEST_F(LegacyImportTest, ReportsDamagedFilesAndLeavesAStrangeOneAlone) {
    writeDocuments({{"credits.ini", "5000"},
                    {"timestamp.ini", "noon"},
                    {"CollectFreeCredits.ini", "?"},
                    {"device.ini", "orvalt"}});
    restart();
    EXPECT_THAT(allMeters(),
                HasSubstr("COLLECT_BONUS=1000 ALL_GAMES/COLLECT_TIMESTAMP=0 ALL_GAMES/CREDITS=10000 "));
    // The unreadable collect bonus falls back to 1000 without a report.
    EXPECT_THAT(errorReports(platform), ElementsAre("Reading credits from file failed. file content:5000",
                                                    "Timestamp file is corrupted.Cound not read from file."));
    EXPECT_EQ(settings().getString(SettingsStore::REGISTRATION_INFORMATION), std::nullopt);
    // The three damaged files are removed, but device.ini, whose content is not recognised as a
    // registration, stays.
    EXPECT_THAT(documentNames(), ElementsAre("data.db", "data.db-shm", "data.db-wal", "device.ini"));
}

TEST_F(LegacyImportTest, DerivesTheLeaderboardIdFromAUsableDeviceId) {
    const auto idFor = [this](const char* deviceId) {
        platform.device().settableFacts.deviceId = deviceId;
        return LegacyDataStore().readLegacyLeaderboardId();
    };
    // The id is hashed exactly as given, with its blank and line break.
    EXPECT_EQ(idFor(" 00aF\n"), sha1(" 00aF\n"));
    // Empty, nothing but zeros, or not purely hexadecimal.
    for (const char* unusable : {"", "0000", "12-34"}) {
        EXPECT_THAT(idFor(unusable), MatchesRegex("generated_[0-9a-f]{40}")) << unusable;
    }
    // A generated id is new on each call, even for the same device id.
    EXPECT_NE(idFor(""), idFor(""));
}

}  // namespace
}  // namespace quenzy::test
