/*
 * Starts the whole App on a headless platform and checks the order of its start-up and exit, its
 * error reports and its treatment of a damaged database. The screen is a bare scope to which each
 * test attaches its own listeners. A second start() stands for a restart: it replaces the App
 * while the platform and its documents remain, which shows what was really saved.
 */
#include <gmock/gmock.h>

#include "App/App.hpp"
#include "Services/Persistence/FailingDisk.hpp"
#include "Support/Documents.hpp"
#include "Support/ErrorReports.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

/// The start-up with a screen of the test's own, which is nothing but a scope.
class StartUpTest : public Test {
protected:
    // emplace() destroys a running App before it constructs the next. The count rises only after
    // buildScreen returns, so it stays unchanged when the start stops before the first screen.
    void start(const std::function<void(Scope&)>& buildScreen = [](Scope&) {}) {
        app.emplace(AppSettings(), [&] {
            const auto screen = std::make_shared<Scope>();
            buildScreen(*screen);
            ++screensBuilt;
            return screen;
        });
    }

    // Saves only when the app exits, so finding 123 after a restart proves that the database was
    // still open at that moment.
    static void saveOnExit(Scope& screen) {
        screen.listen<AppExiting>([] { MeterStore::getInstance().setCredits(Credits{123}); });
    }

    // Gives an empty title when no alert is up, which tests use to check that there is none.
    std::string alertTitle() const { return platform.alert().value_or(Alert()).title; }

    // Declared before the App, so it is destroyed after it and is still there while the App shuts
    // down.
    Headless platform;
    std::optional<App> app;
    int screensBuilt = 0;
};

TEST_F(StartUpTest, CountsEveryStartAndPrintsNoSecret) {
    start();
    start();
    EXPECT_EQ(screensBuilt, 2);
    EXPECT_EQ(MeterStore::getInstance().getMeter("ALL_GAMES", "GAME_OPENED"), 2);
    EXPECT_EQ(Globals::GLOBAL_UP(), "Basic cXVlbnp5Omxvb3BiYWNrLW9ubHk=");
    for (const std::string& secret :
         {AppSettings().checksumKey, AppSettings().credential, Globals::GLOBAL_UP()}) {
        EXPECT_FALSE(platform.device().hasPrinted(secret));
    }
    // Nothing here needs deleting, and then the cleaning prints nothing.
    EXPECT_FALSE(platform.device().hasPrinted("Cleaning up"));
}

TEST_F(StartUpTest, AsksForThePromotionsBeforeTheFirstScreenAndReportsTheBalanceAfterIt) {
    // A reference to the growing list: it holds one request while the screen is being built and
    // two once start() has returned.
    const auto& requests = platform.network().requests();
    start([&](Scope&) {
        EXPECT_THAT(requests, ElementsAre(Field(&HttpRequest::url, HasSubstr("/promotions.json"))));
    });
    EXPECT_THAT(requests, ElementsAre(_, Field(&HttpRequest::url, HasSubstr("/report_leaderboard.php"))));
}

TEST_F(StartUpTest, DeletesWhatWasOnceDownloadedOfOstrevin) {
    writeDocuments({{"Ostrevin.ini", ""},
                    {"Ostrevin_Splash_DL.png", ""},
                    {"Ostrevin_Media_GFX_bonusback.png", ""},
                    {"Ostrevin.txt", ""},
                    {"Quimbly.ini", ""}});
    // A folder with something in it can't be removed by a plain delete, which provides the one
    // failure.
    std::filesystem::create_directories(Files::getInstance().pathOf(Folder::Documents) /
                                        "Ostrevin_Media/stuck");
    start();
    // The .ini and the two .png files of Ostrevin go, making 3 deleted. The .txt file and the
    // other title's file stay. The -shm and -wal files belong to the database, which is still
    // open.
    EXPECT_THAT(documentNames(), ElementsAre("Ostrevin.txt", "Ostrevin_Media", "Quimbly.ini", "data.db",
                                             "data.db-shm", "data.db-wal"));
    EXPECT_TRUE(platform.device().hasPrinted("Failed deleting "));
    EXPECT_TRUE(platform.device().hasPrinted("Cleaning up Ostrevin deleted 3 (1 failed)."));
}

// The exit listener writes the balance while the app closes. Were the database closed first, the
// restart would not find 123.
TEST_F(StartUpTest, ClosesTheDatabaseOnlyAfterTheScreensHaveSaved) {
    start(saveOnExit);
    platform.close();
    EXPECT_FALSE(GameDB::getInstance().isOpen());
    start();
    EXPECT_EQ(MeterStore::getInstance().getCredits(), Credits{123});
}

TEST_F(StartUpTest, SwallowsTheKeysThatNoScreenWantsExceptTheVolumeKeys) {
    int offers = 0;
    // The count is above zero after each increment, so the listener returns false: it notes the
    // offer and declines the key.
    start([&](Scope& screen) { screen.onKey([&](Key) { return ++offers < 0; }); });
    // True means the key is used up even though the screen declined it; the volume key comes back
    // as false, left for the system. The screen was offered both.
    EXPECT_TRUE(Input::getInstance().keyListeners().offer(Key::back));
    EXPECT_FALSE(Input::getInstance().keyListeners().offer(Key::volumeUp));
    EXPECT_EQ(offers, 2);
}

TEST_F(StartUpTest, AMemoryWarningDropsThePicturesThatNobodyShows) {
    const FileRef file{"spare.png", Folder::Documents};
    Snapshot::plain(2, 2).save(Files::getInstance().pathOf(file));
    start();
    // Loads the picture once and stops showing it. The warning then drops it, so the second
    // request has to load again, making 2; a picture still kept would leave the count at 1.
    MemoryManager::newImage(file)->removeSelf();
    dispatch(MemoryWarning());
    MemoryManager::newImage(file)->removeSelf();
    EXPECT_EQ(platform.pictureLoads(), 2);
}

TEST_F(StartUpTest, AnUncaughtErrorIsReportedAndEndsTheAppWithTheBalanceSaved) {
    start([](Scope& screen) {
        saveOnExit(screen);
        // Thrown from a timer, so the error comes up in a later frame and not inside start().
        screen.after(1ms, [] { throw std::runtime_error("no such reel"); });
    });
    // The error still leaves the frame loop, but by then the app has quit without an alert and
    // sent one report.
    EXPECT_ANY_THROW(platform.advanceFrames());
    EXPECT_TRUE(platform.hasQuit());
    EXPECT_EQ(alertTitle(), "");
    EXPECT_THAT(errorReports(platform), ElementsAre(StartsWith("RUNTIME ERROR: no such reel\n\n")));

    // Closing passes an error on as well, yet the exit listener has saved the balance, as the
    // restart shows.
    EXPECT_ANY_THROW(platform.close());
    start();
    EXPECT_EQ(MeterStore::getInstance().getCredits(), Credits{123});
}

TEST_F(StartUpTest, DatabaseErrorsLeadToOneAlertWhoseButtonQuits) {
    start(
        [](Scope& screen) { screen.everyFrame([] { MeterStore::getInstance().addToCredits(Credits{1}); }); });
    // Makes SQLite refuse writes with error 8, its read-only code, so the screen's write fails in
    // each frame.
    GameDB::getInstance().executeStatement("PRAGMA query_only=ON");
    // Three failing frames must lead to a single alert, and the app waits for its button before it
    // quits. Contains() leaves room for more than one report.
    platform.advanceFrames(3);
    EXPECT_EQ(alertTitle(), "Database error");
    EXPECT_FALSE(platform.hasQuit());
    EXPECT_THAT(errorReports(platform), Contains(StartsWith("RUNTIME ERROR: GameDB: SQL Error 8: ")));

    platform.answerAlert("Close Application");
    EXPECT_TRUE(platform.hasQuit());
    EXPECT_EQ(alertTitle(), "");
}

TEST_F(StartUpTest, TheSimulatorPrintsAnErrorOfTheStartUpInsteadOfSendingIt) {
    // Set before the start, because the error under test arises during a start.
    platform.device().settableFacts.isSimulator = true;
    start();
    // The first start has created the table. Without it the second fails before its screen, so the
    // count stays at 1.
    GameDB::getInstance().executeStatement("DROP TABLE tbl_setting");
    start();
    EXPECT_EQ(screensBuilt, 1);
    EXPECT_EQ(alertTitle(), "Database error");
    EXPECT_TRUE(
        platform.device().hasPrinted("RUNTIME ERROR: GameDB: SQL Error 1: no such table: tbl_setting"));
    EXPECT_THAT(errorReports(platform), IsEmpty());
}

/// By the button that ends the alert; none stands for the back key.
class CorruptDatabaseTest : public StartUpTest, public WithParamInterface<std::string_view> {};

TEST_P(CorruptDatabaseTest, StopsTheStartAndDeletesTheFileOnlyIfThePlayerSaysSo) {
    // Text in place of the database gives SQLite's error 26, its code for a file that is no
    // database.
    writeDocuments({{"data.db", "this is no database"}});
    start();
    // Lets a second pass to show that no screen turns up late behind the alert.
    platform.advance(1s);
    EXPECT_EQ(screensBuilt, 0);
    EXPECT_EQ(alertTitle(), "Database corrupt");
    EXPECT_TRUE(platform.showsActivityIndicator());
    EXPECT_THAT(errorReports(platform),
                ElementsAre("Database is corrupt: GameDB: SQL Error 26: file is not a database"));

    GetParam().empty() ? platform.pressBack() : platform.answerAlert(GetParam());
    EXPECT_TRUE(platform.hasQuit());
    // A missing file reads as "deleted", so one comparison covers both outcomes.
    EXPECT_EQ(readDocument("data.db").value_or("deleted"),
              GetParam() == "Delete and exit" ? "deleted" : "this is no database");
}

TEST_F(StartUpTest, ADatabaseThatCannotBeDeletedIsLeftAndTheAlertSaysWhy) {
    // A folder with content stands where the database belongs: it can be neither opened as one nor
    // removed by a plain delete.
    std::filesystem::create_directories(Files::getInstance().pathOf({"data.db", Folder::Documents}) /
                                        "inside");
    // Beside a log that holds what was committed.
    writeDocuments({{"data.db-wal", "what was committed last"}});
    start();
    EXPECT_EQ(alertTitle(), "Database corrupt");
    platform.answerAlert("Delete and exit");
    // The failed deletion must not end the app. A second alert gives the reason, and only its
    // button quits.
    EXPECT_FALSE(platform.hasQuit());
    EXPECT_THAT(platform.alert()->message, HasSubstr("could not be deleted"));
    platform.answerAlert("Close Application");
    EXPECT_TRUE(platform.hasQuit());
    EXPECT_TRUE(std::filesystem::is_directory(Files::getInstance().pathOf({"data.db", Folder::Documents})));
}

// The four files go together or stay together. A log left behind holds committed changes of a
// database that is gone, and a database kept without its log could lack its last changes.
TEST_P(CorruptDatabaseTest, TakesTheLogAndTheJournalForPartsOfTheFile) {
    const Documents laidOut{{"data.db", "this is no database"},
                            {"data.db-wal", "what was committed last"},
                            {"data.db-shm", "the log's index"},
                            {"data.db-journal", "what a change replaced"}};
    writeDocuments(laidOut);
    start();
    platform.advance(1s);
    EXPECT_EQ(screensBuilt, 0);
    EXPECT_EQ(alertTitle(), "Database corrupt");

    GetParam().empty() ? platform.pressBack() : platform.answerAlert(GetParam());
    EXPECT_TRUE(platform.hasQuit());
    Documents left;
    for (const std::string& name : documentNames()) {
        left[name] = readDocument(name).value();
    }
    // After a deletion the folder must be empty; after the other answers each file must still have
    // its exact content.
    EXPECT_EQ(left, GetParam() == "Delete and exit" ? Documents() : laidOut);
}

/// A disk that fails from some moment on, with every write.
class FullDiskTest : private FailingDisk, public StartUpTest {
protected:
    using FailingDisk::failAt;
    using FailingDisk::repair;
};

TEST_F(FullDiskTest, ASaveThatCannotBeOpenedForWantOfRoomIsKeptAndNeverOfferedForDeletion) {
    // Leaves behind a saved balance of 123 for the later starts to find or to endanger.
    start(saveOnExit);
    // From before the log: opening it writes.
    EXPECT_EQ(toText(GameDB::getInstance().selectUniqueResult("PRAGMA journal_mode=DELETE").value()),
              "delete");
    platform.close();
    // Keeps the file's bytes, to compare after the failed start.
    const std::optional<std::string> saved = readDocument("data.db");

    // The fixture inherits FailingDisk privately, which makes the short name inaccessible in a
    // derived test; the full path from the global namespace avoids that.
    failAt(1, ::quenzy::test::FailingDisk::Fault::Lasting);
    start();
    // The one screen is from the first start; the start on the full disk builds none.
    EXPECT_EQ(screensBuilt, 1);
    EXPECT_EQ(alertTitle(), "Database error");
    // Error 13 is SQLite's code for a full disk, which says nothing against the file. So the alert
    // offers no deletion, unlike the one for a corrupt database.
    EXPECT_THAT(platform.alert()->buttons, ElementsAre("Close Application"));
    EXPECT_THAT(errorReports(platform), ElementsAre(StartsWith("RUNTIME ERROR: GameDB: SQL Error 13: ")));
    platform.answerAlert("Close Application");
    EXPECT_TRUE(platform.hasQuit());
    EXPECT_TRUE(readDocument("data.db") == saved);

    // With room again, the same file opens and still holds the balance.
    repair();
    start();
    EXPECT_EQ(MeterStore::getInstance().getCredits(), Credits{123});
}

// Runs both parameterised tests once per answer, six runs in all.
INSTANTIATE_TEST_SUITE_P(, CorruptDatabaseTest,
                         Values("Delete and exit", "Keep corrupted file and exit", ""));

}  // namespace
}  // namespace quenzy::test
