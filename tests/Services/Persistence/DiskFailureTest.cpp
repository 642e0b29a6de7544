#include "Platform/Input/InputEvents.hpp"
#include "Services/Persistence/FailingDisk.hpp"
#include "Services/Persistence/PersistenceFixture.hpp"
#include "Services/PurchaseOffline/OrderBook.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

/// Each test makes the first disk operation fail, then the second, and so on until none is left to fail.
class DiskFailureTest : private FailingDisk,
                        public PersistenceFixture,
                        public WithParamInterface<FailingDisk::Fault> {
protected:
    struct Outcome {
        bool wasStruck;
        bool hasThrown;
    };

    using FailingDisk::failReadsToo;

    Outcome runFailingAt(int step, const std::function<void()>& action) {
        failAt(step, GetParam());
        bool hasThrown = false;
        try {
            action();
        } catch (const DbError&) {
            hasThrown = true;
        }
        return {repair(), hasThrown};
    }

    /// As the next start finds the file, before any store has touched it. Opening checks its soundness.
    void reopen() {
        services.emplace();
        db().open();
    }

    void layOutOlderVersion() {
        services.emplace();
        db().wipeDB();
        writeDocuments(olderVersionFiles());
    }

    static std::string allSettings() {
        return select("SELECT group_concat(name || '=' || value) FROM tbl_setting");
    }

    static void expectNothingHalfImported() {
        const std::string meterCount =
            select("SELECT count(*) FROM tbl_meter WHERE (game, meter) != ('ALL_GAMES', 'GAME_OPENED')");
        EXPECT_THAT(meterCount, AnyOf("0", "38"));
        EXPECT_THAT(select("SELECT count(*) FROM tbl_setting"), AnyOf("0", "1", "2", "7"));

        const std::map<std::string, std::string> settingOf{{"device.ini", "registration_information="},
                                                           {"user.nfo", "leaderboard_user_id="},
                                                           {"options.ini", "turbo="}};
        for (const auto& [name, content] : olderVersionFiles()) {
            const bool isImported = settingOf.contains(name)
                                        ? allSettings().find(settingOf.at(name)) != std::string::npos
                                        : meterCount != "0";
            EXPECT_TRUE(isImported || readDocument(name) == content) << name << " was deleted too early";
        }
    }

    /// A purchase, by work that carries on as if nothing had happened when its inner transaction fails.
    static void bookPurchase(const std::string& orderId) {
        db().doInTransaction([&] {
            meters().addToMeter("ALL_GAMES", "TOTAL_IN", 100);
            try {
                db().doInTransaction([&] {
                    PurchaseStore::getInstance().storePurchasedOrder({.orderId = orderId, .product = "pack"});
                });
            } catch (const DbError&) {
            }
            meters().addToCredits(Credits{100});
        });
    }
};

TEST_P(DiskFailureTest, TheFirstStartLosesNothingOfTheOlderVersion) {
    const auto importedState = [] {
        db().executeStatement("DELETE FROM tbl_meter WHERE (game, meter) = ('ALL_GAMES', 'GAME_OPENED')");
        return allMeters() + allSettings();
    };
    layOutOlderVersion();
    restart();
    const std::string undisturbed = importedState();

    int step = 0;
    for (bool wasStruck = true; wasStruck && !HasFailure();) {
        SCOPED_TRACE(++step);
        layOutOlderVersion();
        wasStruck = runFailingAt(step, [this] { restart(); }).wasStruck;
        reopen();
        expectNothingHalfImported();

        restart();
        EXPECT_TRUE(meters().isAllMetersTrusted());
        EXPECT_EQ(importedState(), undisturbed);
    }
    EXPECT_GT(step, 40);
}

TEST_P(DiskFailureTest, ANestedTransactionIsWholeOrAbsent) {
    restart();
    int step = 0;
    for (bool wasStruck = true; wasStruck && !HasFailure();) {
        SCOPED_TRACE(++step);
        const std::string orderId = std::to_string(step);
        const Outcome outcome = runFailingAt(step, [&] { bookPurchase(orderId); });
        wasStruck = outcome.wasStruck;

        restart();
        const Credits bought = Credits{100} * std::stoi(select("SELECT count(*) FROM tbl_purchase"));
        EXPECT_EQ(meters().getCreditMeter("ALL_GAMES", "TOTAL_IN"), bought);
        EXPECT_EQ(meters().getCredits(), Credits{10'000} + bought);
        EXPECT_EQ(PurchaseStore::getInstance().isKnownOrderId(orderId), !outcome.hasThrown);
        EXPECT_TRUE(meters().isAllMetersTrusted());
    }
    EXPECT_GT(step, 6);
}

TEST_P(DiskFailureTest, AFailingDiskAtStartIsNeverTakenForDamageAndLeavesTheSaveAsItWas) {
    failReadsToo();
    // A save in the log's mode, and one from before the log and the game's mark, which opening changes.
    for (const bool isOlder : {false, true}) {
        SCOPED_TRACE(isOlder ? "older" : "in the log's mode");
        services.emplace();
        db().wipeDB();
        restart();
        meters().setCredits(Credits{4'321});
        if (isOlder) {
            EXPECT_EQ(select("PRAGMA journal_mode=DELETE"), "delete");
            db().executeStatement("PRAGMA application_id=0");
        }
        // Closed as the game closes, with the log carried into the file.
        db().close();
        services.emplace();
        const std::string saved = readDocument("data.db").value();

        int step = 0;
        for (bool wasStruck = true; wasStruck && !HasFailure();) {
            SCOPED_TRACE(++step);
            writeDocuments({{"data.db", saved}});
            wasStruck = runFailingAt(step, [&] {
                            try {
                                db().open();
                            } catch (const DbError& error) {
                                EXPECT_FALSE(error.isDamage()) << error.what();
                                EXPECT_FALSE(db().isOpen());
                                // The older one may have taken on the log and the mark, whole, before.
                                EXPECT_TRUE(isOlder || readDocument("data.db") == saved);
                            }
                        }).wasStruck;
            services.emplace();

            restart();
            EXPECT_EQ(meters().getCredits(), Credits{4'321});
            EXPECT_TRUE(meters().isAllMetersTrusted());
            db().close();
        }
        EXPECT_GT(step, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(, DiskFailureTest, Values(FailingDisk::Fault::Passing, FailingDisk::Fault::Lasting));

}  // namespace
}  // namespace quenzy::test

namespace quenzy::test {
namespace {

class DiskSyncTest : private FailingDisk, public PersistenceFixture {
protected:
    using FailingDisk::slowSyncsElsewhere;
    using FailingDisk::syncs;
    using FailingDisk::syncTimesElsewhere;

    /// Starts the game and spends 50, then waits for the checkpoints to carry that and start the log afresh.
    bool commitUntilTheLogRestarts() {
        restart();
        meters().addToCredits(Credits{-50});
        return awaitLogRestart();
    }

    /// Waits, as long as a loaded machine may need, until a checkpoint after the syncs seen so far has
    /// carried the log into the file and then synced the log's new header.
    bool awaitLogRestart() {
        const std::size_t seen = syncedElsewhere().size();
        for (int wait = 0; wait < 500; ++wait) {
            const std::vector<std::string> synced = syncedElsewhere();
            const auto file = std::find_if(synced.begin() + static_cast<std::ptrdiff_t>(seen), synced.end(),
                                           [](const std::string& path) { return path.ends_with("data.db"); });
            if (file != synced.end() && std::any_of(file, synced.end(), [](const std::string& path) {
                    return path.ends_with("data.db-wal");
                })) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    using FailingDisk::Image;
    using FailingDisk::lastingImage;

    /// The game stops as the power goes: what was synced is all that the next start finds.
    void cutPower() { cutPowerTo(lastingImage()); }

    /// As if the power had gone when the disk held `image`.
    void cutPowerTo(const Image& image) {
        services.emplace();
        restore(image);
    }

    static std::string importedState() {
        return select(
                   "SELECT group_concat(game || '/' || meter || '=' || meter_value, ' ') FROM "
                   "(SELECT * FROM tbl_meter WHERE (game, meter) != ('ALL_GAMES', 'GAME_OPENED') ORDER BY 1, "
                   "2)") +
               select(
                   "SELECT group_concat(name || '=' || value, ' ') FROM (SELECT * FROM tbl_setting ORDER BY "
                   "1)");
    }
};

TEST_F(DiskSyncTest, APowerCutAfterTheFirstStartLosesNothingOfTheOlderVersion) {
    writeDocuments(olderVersionFiles());
    restart();
    const std::string imported = importedState();
    EXPECT_THAT(imported, HasSubstr("ALL_GAMES/CREDITS=5000"));
    EXPECT_THAT(imported, HasSubstr("leaderboard_user_id=player-one"));
    for (const auto& [name, content] : olderVersionFiles()) {
        EXPECT_FALSE(readDocument(name)) << name;
    }

    cutPower();
    restart();
    EXPECT_EQ(importedState(), imported);
}

TEST_F(DiskSyncTest, CommitsWaitForNoDiskAndTheCloseLeavesTheFileWhole) {
    restart();
    // A new file waits once to take on the log, and nothing of its first set-up waits after that.
    const int atStart = syncs();
    EXPECT_LE(atStart, 3) << "a fresh data folder";
    db().doInTransaction([] {
        meters().addToCredits(Credits{-50});
        meters().addToMeter("chezzaro", MeterStore::METER_TOTAL_BET, 50);
    });
    meters().addToMeter("chezzaro", MeterStore::METER_TOTAL_WIN, 20);
    EXPECT_EQ(syncs(), atStart) << "commits";

    db().close();
    EXPECT_GT(syncs(), atStart);
    EXPECT_THAT(documentNames(), ElementsAre("data.db"));
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{9'950});
    EXPECT_EQ(meters().getMeter("chezzaro", MeterStore::METER_TOTAL_WIN), 20);
}

}  // namespace
}  // namespace quenzy::test

namespace quenzy::test {
namespace {

TEST_F(DiskSyncTest, APowerCutAMomentAfterACommitLosesNothingOfIt) {
    restart();
    meters().addToCredits(Credits{-50});
    // Beyond the moment that the checkpoints leave a commit to gather with the next.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    cutPower();
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{9'950});
}

TEST_F(DiskSyncTest, APurchaseIsOnTheDiskBeforeTheStoreIsToldToForgetIt) {
    restart();
    const BookedOrder booked =
        bookOrder("GPA.7", {.state = StoreTransaction::State::purchased,
                            .productIdentifier = "com.orvalt.vok.quenzy.purchase.credits5200"});
    ASSERT_EQ(booked.result, BookedOrder::Result::credited);
    // At once, before any checkpoint.
    cutPower();
    restart();
    EXPECT_TRUE(PurchaseStore::getInstance().isKnownOrderId("GPA.7"));
    EXPECT_EQ(meters().getCredits(), Credits{15'200});
    EXPECT_TRUE(meters().isAllMetersTrusted());
}

TEST_F(DiskSyncTest, APlayerWhoNeverRestsStillHasThePlayOnTheDiskAMomentAfterIt) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    restart();
    std::vector<Clock::time_point> commits;
    const int gameThreadSyncs = syncs();
    const Clock::time_point end = Clock::now() + 8s;
    // SPIN every 0.3 to 0.45 s, with a quick stop between.
    for (int tap = 0; Clock::now() < end; ++tap) {
        dispatch(PlayerActs{});
        meters().addToCredits(Credits{-1});
        commits.push_back(Clock::now());
        std::this_thread::sleep_for(150ms);
        dispatch(PlayerActs{});
        std::this_thread::sleep_for(tap % 2 == 0 ? 150ms : 300ms);
    }
    std::cout << "Syncs on the game's thread while the player tapped: " << syncs() - gameThreadSyncs << "\n";
    const std::vector<Clock::time_point> syncs = syncTimesElsewhere("data.db-wal");
    Clock::duration longest{};
    for (const Clock::time_point commit : commits) {
        const auto synced = std::lower_bound(syncs.begin(), syncs.end(), commit);
        if (synced != syncs.end()) {
            longest = std::max(longest, *synced - commit);
        } else {
            // Only the last moments may still wait.
            EXPECT_GT(commit, end - 4s) << "a commit that never reached the disk while the player played";
        }
    }
    std::cout << "The longest that a commit waited for the disk: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count() << " ms\n";
}

TEST_F(DiskSyncTest, ACommitWhileACheckpointRunsReachesTheDiskAfterIt) {
    using namespace std::chrono_literals;
    restart();
    slowSyncsElsewhere(300ms);
    const std::size_t seen = syncTimesElsewhere("data.db-wal").size();
    meters().addToCredits(Credits{-1});
    // Once the checkpoint has synced the log, while it syncs the file.
    for (int wait = 0; wait < 500 && syncTimesElsewhere("data.db-wal").size() == seen; ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_GT(syncTimesElsewhere("data.db-wal").size(), seen);
    meters().addToCredits(Credits{-1});
    const auto committed = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(4s);
    const std::vector<std::chrono::steady_clock::time_point> synced = syncTimesElsewhere("data.db-wal");
    EXPECT_GT(synced.back(), committed) << "the second commit never reached the disk";
    cutPower();
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{9'998});
}

TEST_F(DiskSyncTest, TheCheckpointsStartTheLogAfreshSoThatTheNextCommitWaitsForNoDisk) {
    ASSERT_TRUE(commitUntilTheLogRestarts());
    const int atRestart = syncs();
    meters().addToCredits(Credits{-50});
    meters().addToCredits(Credits{-50});
    EXPECT_EQ(syncs(), atRestart);
}

TEST_F(DiskSyncTest, APowerCutJustAfterTheLogStartsAfreshLosesNothingThatWasCheckpointed) {
    ASSERT_TRUE(commitUntilTheLogRestarts());
    const Image atRestart = lastingImage();
    // Appended to the new log, and not yet in the file.
    meters().addToCredits(Credits{-50});
    const Image afterCommit = lastingImage();
    for (const Image& image : {atRestart, afterCommit}) {
        cutPowerTo(image);
        restart();
        EXPECT_THAT(meters().getCredits(), AnyOf(Credits{9'950}, Credits{9'900}));
        EXPECT_TRUE(meters().isAllMetersTrusted());
    }
}

}  // namespace
}  // namespace quenzy::test
