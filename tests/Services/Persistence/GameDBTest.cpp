/*
 * Runs the game's SQLite layer against real files and checks its results, its error messages, what
 * its transactions leave behind, and that a file it refuses stays byte for byte as it was. One
 * fixture starts with an open, empty database; the other plays a game up to an unclosed session,
 * keeps the bytes of its files in memory and wipes the folder, so that tests can lay out variants
 * and call restart(). The database is one shared instance behind db(), and it must be closed
 * before wipeDB(). Connections opened with the plain SQLite API play the other process.
 */
#include <sqlite3.h>

#include "Platform/System/Digest.hpp"
#include "Services/Persistence/FailingDisk.hpp"
#include "Services/Persistence/PersistenceFixture.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

// Compares the whole message, not a part of it; callers pass only what follows the prefix.
auto throwsDbError(const std::string& text) {
    return ThrowsMessage<DbError>(StrEq("GameDB: " + text));
}

/// Opening fails, and says that only deleting the file would let the game start.
void expectRefusedAsDamaged(const std::function<void()>& open) {
    try {
        open();
        ADD_FAILURE() << "opened";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.isDamage()) << error.what();
    }
}

class GameDBTest : public PersistenceFixture {
protected:
    // The stores are not started here, so tbl_setting holds only what a test inserts and
    // inserted() can be compared with a bare name.
    GameDBTest() { db().open(); }

    static void insert(const std::string& name) {
        db().executeStatement({"INSERT INTO tbl_setting (name) VALUES (:name)", {{"name", name}}});
    }

    /// Under a write-ahead log readers and writers never keep each other out, so the file goes back to the
    /// journal in which another connection's hold still does.
    static void useRollbackJournal() { EXPECT_EQ(select("PRAGMA journal_mode=DELETE"), "delete"); }

    static std::string inserted() { return select("SELECT group_concat(name) FROM tbl_setting"); }

    /// Another process's hold on the file.
    static auto lockFile(const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(Files::getInstance().pathOf({"data.db", Folder::Documents}).c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // The hold lasts as long as the returned pointer: closing the connection rolls back its
        // open transaction and drops its locks.
        return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(other, sqlite3_close);
    }
};

TEST_F(GameDBTest, CreatesTheSchemaOnceAndLeavesANewerOneAlone) {
    // The constructor has opened the file already, so both opens together must print the upgrade
    // only once.
    db().open();
    EXPECT_THAT(platform.device().console,
                ElementsAre("GameDB: Schema upgrade from 0...", "GameDB: Upgraded to schema version 1",
                            "GameDB: is at schema version 1"));
    EXPECT_EQ(select("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"),
              "tbl_meter,tbl_purchase,tbl_setting");
    EXPECT_EQ(select("PRAGMA journal_mode"), "wal");
    // 1 is NORMAL: under a write-ahead log most commits then do not wait for the disk. The
    // rollback journal is expected to run with 2, FULL.
    EXPECT_EQ(select("PRAGMA synchronous"), "1");

    db().executeStatement("PRAGMA user_version=7");
    db().close();
    db().open();
    EXPECT_EQ(platform.device().console.back(), "GameDB: is at schema version 7");
}

TEST_F(GameDBTest, BindsByNameAndReadsBackByType) {
    // The length 29 counts the zero byte and the x after it; without it the text would end after
    // 27 characters and the test would not cover embedded zeros.
    const std::string awkward("'; DROP TABLE tbl_meter; --\0x", 29);
    const Query query("SELECT :yes AS yes, :no AS no, :null AS gone, :real AS real, :text AS text",
                      {{"yes", true},
                       {"no", false},
                       {"null", GameDB::DB_NULL},
                       {"real", 0.5},
                       {"text", awkward},
                       {"spare", 1}});
    // A NULL column is absent from the row, booleans come back as 1 and 0, and the parameter that
    // the query does not mention is ignored.
    EXPECT_THAT(db().selectRowsAsTable(query),
                ElementsAre(DbRow{{"yes", 1}, {"no", 0}, {"real", 0.5}, {"text", awkward}}));
    // Two rows of two columns give the first column of the last row.
    EXPECT_EQ(select("VALUES (1, 2), (3, 4)"), "3");
    // With no parameters at all an unbound name reads as NULL; giving some but not all of them is
    // an error, as NamesWhatWentWrong shows.
    EXPECT_EQ(select("SELECT :unbound"), "nil");
    EXPECT_EQ(select("SELECT 1 WHERE 0"), "no row");
}

TEST_F(GameDBTest, NamesWhatWentWrong) {
    EXPECT_THAT(
        [] {
            select({"SELECT :a, :b", {{"a", 1}}});
        },
        throwsDbError("Missing parameter b for query: SELECT :a, :b"));
    EXPECT_THAT([] { select("SELECT * FROM nowhere"); },
                throwsDbError("SQL Error 1: no such table: nowhere"));
    EXPECT_THAT([] { db().executeStatement("SELECT 1"); },
                throwsDbError("SQL Error 100: another row available"));

    insert("a");
    useRollbackJournal();
    const auto lock = lockFile("BEGIN EXCLUSIVE");
    EXPECT_THAT([] { db().selectRowsAsTable("SELECT * FROM tbl_setting"); },
                throwsDbError("SQLite Database was busy after ten attempts for: SELECT * FROM tbl_setting"));
    // The single-result query behind inserted() passes on SQLite's own busy code, 5, where the
    // table query reports its ten attempts.
    EXPECT_THAT(inserted, throwsDbError("SQL Error 5: database is locked"));

    db().close();
    EXPECT_THAT(inserted, throwsDbError("The database is not open"));
}

TEST_F(GameDBTest, AnErrorAtAnyDepthUndoesTheOutermostTransaction) {
    const auto failingInnerWork = [] {
        db().doInTransaction([] {
            insert("inner");
            throw std::runtime_error("inner error");
        });
    };
    EXPECT_THAT([&] { db().doInTransaction(failingInnerWork); },
                ThrowsMessage<std::runtime_error>("inner error"));

    // The outer work catches the inner error and carries on, yet neither "before" nor "after" is
    // stored. The call still returns 5 and throws nothing, so its result does not tell whether the
    // work was kept.
    const int answer = db().doInTransaction([&] {
        insert("before");
        EXPECT_ANY_THROW(failingInnerWork());
        insert("after");
        return 5;
    });
    EXPECT_EQ(answer, 5);

    db().doInTransaction([] { db().doInTransaction([] { insert("kept"); }); });
    EXPECT_EQ(inserted(), "kept");
    EXPECT_THAT(errorReports(platform), IsEmpty());
}

TEST_F(GameDBTest, AFailedCommitIsReportedUndoneAndThrown) {
    useRollbackJournal();
    // BEGIN alone takes no lock; the SELECT takes a shared one and the open transaction keeps it.
    // The insert can still go ahead beside it, but COMMIT needs the file exclusively, so the
    // failure comes exactly there.
    auto reader = lockFile("BEGIN; SELECT * FROM tbl_setting");
    EXPECT_THAT([] { db().doInTransaction([] { insert("lost"); }); },
                throwsDbError("SQL Error 5: database is locked"));
    EXPECT_THAT(errorReports(platform),
                ElementsAre("Failed COMMIT of transaction: GameDB: SQL Error 5: database is locked"));

    reader.reset();
    // This works only if the failed transaction was rolled back; otherwise it would still be open,
    // or "lost" would turn up beside "kept".
    db().doInTransaction([] { insert("kept"); });
    EXPECT_EQ(inserted(), "kept");
}

TEST_F(GameDBTest, WipesOnlyWhileClosed) {
    insert("a");
    EXPECT_THAT([] { db().wipeDB(); }, ThrowsMessage<std::logic_error>("Cannot wipe DB while DB is open."));
    db().close();
    db().wipeDB();
    EXPECT_THAT(documentNames(), IsEmpty());
}

TEST_F(GameDBTest, SpellsTheChecksumTextAsStoredFilesExpect) {
    // Each value adds a colon, its position from 1, a colon and its text. An empty optional ends
    // the list, while DB_NULL is spelled nil. Numbers read as printf's %.14g writes them:
    // 99999999999999 has 14 digits and stays whole, 123456789012346 has 15 and is rounded to
    // 1.2345678901235e+14.
    const std::pair<std::vector<std::optional<DbValue>>, std::string> cases[] = {
        {{"ALL_GAMES", "CREDITS", 10'000}, ":1:ALL_GAMES:2:CREDITS:3:10000"},
        {{"name", std::nullopt, "unreached"}, ":1:name"},
        {{DbValue(GameDB::DB_NULL), true, false}, ":1:nil:2:true:3:false"},
        {{0.5, -3.0, 0.0001, 0.00001}, ":1:0.5:2:-3:3:0.0001:4:1e-05"},
        {{99'999'999'999'999, 1'000'000'000'000'000, 123'456'789'012'346},
         ":1:99999999999999:2:1e+15:3:1.2345678901235e+14"},
    };
    // Changing the default key would turn every player's meters untrusted.
    const std::string start = "@q7Vd2LmXc9RtB4nKz1HsWf6YpJ3aGe8UoN5iTb0MxCvE7rDk2SgZh9AwQl4FyPu6@";
    for (const auto& [values, text] : cases) {
        EXPECT_EQ(db().generateAntiTamperChecksum(values), sha1(start + text)) << text;
    }
}

TEST_F(GameDBTest, RefusesADamagedFileAndLeavesItAsItIs) {
    constexpr std::size_t PAGE = 4096;
    // SQLite keeps user_version here as a signed big-endian number of four bytes, so 0xff in the
    // first byte turns version 1 into -16777215.
    constexpr std::size_t USER_VERSION_OFFSET = 60;
    restart();
    // Closing comes before reading: the last connection to leave a write-ahead log moves it into
    // data.db, which then holds everything.
    db().close();
    const std::string sound = readDocument("data.db").value();

    std::vector<std::string> damaged{"this is no database",
                                     std::string(sound).replace(USER_VERSION_OFFSET, 1, "\xff")};
    // 99 is one byte short of SQLite's 100-byte header. SQLite itself would take the empty file
    // for a new database, but here it must be refused.
    for (const std::size_t size : {0UL, 1UL, 99UL, PAGE, sound.size() / 2, sound.size() - 1}) {
        damaged.push_back(sound.substr(0, size));
    }
    // Blanks one page at a time and keeps the length, so damage has to be noticed wherever it
    // lies, not just in the header.
    for (std::size_t page = 0; page < sound.size(); page += PAGE) {
        damaged.push_back(std::string(sound).replace(page, PAGE, PAGE, '\0'));
    }
    // The index no longer finds the balance, which would pass for a first start.
    damaged.push_back(std::string(sound).replace(sound.rfind("CREDITS"), 7, "CREDITZ"));

    for (std::size_t index = 0; index < damaged.size(); ++index) {
        writeDocuments({{"data.db", damaged[index]}});
        SCOPED_TRACE(index);
        expectRefusedAsDamaged([this] { restart(); });
        EXPECT_FALSE(db().isOpen()) << "case " << index;
        // Compared as a bool, so that a mismatch does not print pages of binary data.
        EXPECT_TRUE(readDocument("data.db") == damaged[index]) << "case " << index;
    }
}

TEST_F(GameDBTest, RefusesAnotherProgramsFileAndMarksItsOwn) {
    db().close();
    const std::string path = Files::getInstance().pathOf({"data.db", Folder::Documents});
    const auto makeFile = [&](const char* sql) {
        // Works in every round only because the open before it was refused and left the database
        // closed.
        db().wipeDB();
        sqlite3* made = nullptr;
        sqlite3_open(path.c_str(), &made);
        EXPECT_EQ(sqlite3_exec(made, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(made);
        return readDocument("data.db").value();
    };
    // The first has an unknown table, the second also carries the game's schema version, and the
    // third has a table of the game's name but another application id.
    const char* const foreign[] = {
        "CREATE TABLE vouchers (code TEXT PRIMARY KEY, credits NUMBER)",
        "CREATE TABLE vouchers (code TEXT); PRAGMA user_version=1",
        "CREATE TABLE tbl_meter (game TEXT, meter TEXT, meter_value NUMBER, checksum TEXT, "
        "PRIMARY KEY (game, meter)); PRAGMA application_id=7",
    };
    for (const char* const sql : foreign) {
        const std::string made = makeFile(sql);
        expectRefusedAsDamaged([] { db().open(); });
        EXPECT_FALSE(db().isOpen());
        EXPECT_TRUE(readDocument("data.db") == made) << sql;
        EXPECT_THAT(documentNames(), ElementsAre("data.db")) << sql;
    }

    // The game's own file from before it was marked.
    db().wipeDB();
    restart();
    meters().setCredits(Credits{77});
    // 0 is what SQLite reports for a file nobody has marked. The next start must accept it, keep
    // the balance and write the mark again.
    db().executeStatement("PRAGMA application_id=0");
    db().close();
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{77});
    EXPECT_EQ(select("PRAGMA application_id"), "1364089433");
}

}  // namespace
}  // namespace quenzy::test

namespace quenzy::test {
namespace {

using namespace testing;

/// The files that a game killed in play leaves: what it committed last is still in the log.
class KilledGameTest : public PersistenceFixture {
protected:
    static constexpr Credits BALANCE{4'321};

    // The first session ends normally, so a balance of 1 is in data.db. The second writes BALANCE
    // and its files are copied while it is still open, when that balance is only in the log.
    // Copying after services.emplace() would be too late, as closing folds the log into the file.
    KilledGameTest() {
        restart();
        meters().setCredits(Credits{1});
        services.emplace();
        restart();
        meters().setCredits(BALANCE);
        for (const char* const name : {"data.db", "data.db-wal", "data.db-shm"}) {
            left[name] = readDocument(name).value();
        }
        services.emplace();
        db().wipeDB();
    }

    /// Every file beside the database, as it is now.
    static Documents documents() {
        Documents found;
        for (const std::string& name : documentNames()) {
            // A folder has no content to read, so a fixed text stands for it in comparisons.
            found[name] = readDocument(name).value_or("a folder");
        }
        return found;
    }

    Documents left;
};

TEST_F(KilledGameTest, TheNextStartFindsWhatWasCommittedLast) {
    // With an empty log the test would prove nothing, since data.db alone has the balance 1.
    EXPECT_FALSE(left.at("data.db-wal").empty());
    writeDocuments(left);
    restart();
    EXPECT_EQ(meters().getCredits(), BALANCE);
    EXPECT_TRUE(meters().isAllMetersTrusted());
}

TEST_F(KilledGameTest, ADamagedFileIsRefusedWithItsLogAsTheyAre) {
    const std::string& sound = left.at("data.db");
    // The last case keeps the length and the page layout and spoils only the stored text of the
    // schema.
    const std::string cases[] = {
        "this is no database",
        "",
        sound.substr(0, 1),
        std::string(sound).replace(sound.find("CREATE TABLE tbl_setting"), 6, "CRE@TE"),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.size());
        Documents laidOut = left;
        laidOut["data.db"] = damaged;
        writeDocuments(laidOut);
        expectRefusedAsDamaged([this] { restart(); });
        EXPECT_FALSE(db().isOpen());
        EXPECT_TRUE(documents() == laidOut);
        services.emplace();
        db().wipeDB();
    }
}

TEST_F(KilledGameTest, AnotherProgramsFileIsRefusedWithItsLogAsTheyAre) {
    const std::string path = Files::getInstance().pathOf({"data.db", Folder::Documents});
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // With automatic checkpoints off, the table and its row stay in the log, so data.db alone does
    // not show whose file it is.
    ASSERT_EQ(sqlite3_exec(
                  other,
                  "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE vouchers (code TEXT); "
                  "INSERT INTO vouchers VALUES ('QZ-1')",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    // As the other program left them when it stopped.
    Documents laidOut;
    // Read before the connection closes, which would carry the log over and delete it.
    for (const char* const name : {"data.db", "data.db-wal"}) {
        laidOut[name] = readDocument(name).value();
    }
    sqlite3_close(other);
    db().wipeDB();
    writeDocuments(laidOut);
    expectRefusedAsDamaged([this] { restart(); });
    EXPECT_FALSE(db().isOpen());
    EXPECT_TRUE(readDocument("data.db") == laidOut.at("data.db"));
    EXPECT_TRUE(readDocument("data.db-wal") == laidOut.at("data.db-wal"));
}

TEST_F(KilledGameTest, AMissingFileBesideItsLogIsRefusedAndTheLogKept) {
    Documents laidOut = left;
    laidOut.erase("data.db");
    writeDocuments(laidOut);
    // Starting with a new data.db here would lose the play that only the log still holds.
    expectRefusedAsDamaged([this] { restart(); });
    EXPECT_FALSE(db().isOpen());
    EXPECT_TRUE(documents() == laidOut);
}

TEST_F(KilledGameTest, AFileSystemThatCannotMapTheLogsIndexKeepsThePlayInTheRollbackJournal) {
    const UnmappableIndex unmappable;
    writeDocuments(left);
    restart();
    // The balance was only in the log, so the log has to be carried over even though its index
    // cannot be mapped.
    EXPECT_EQ(meters().getCredits(), BALANCE);
    EXPECT_EQ(select("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(select("PRAGMA synchronous"), "2");
    meters().addToCredits(Credits{-21});
    services.emplace();
    EXPECT_THAT(documentNames(), Not(Contains("data.db-wal")));
    restart();
    EXPECT_EQ(meters().getCredits(), BALANCE - Credits{21});
    EXPECT_TRUE(meters().isAllMetersTrusted());

    // A fresh data folder.
    services.emplace();
    db().wipeDB();
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
    EXPECT_EQ(select("PRAGMA journal_mode"), "delete");
    meters().addToCredits(Credits{-50});
    services.emplace();
    restart();
    EXPECT_EQ(meters().getCredits(), Credits{9'950});
}

TEST_F(KilledGameTest, AFolderInPlaceOfTheFileIsRefusedAndLeftAlone) {
    std::filesystem::create_directory(Files::getInstance().pathOf({"data.db", Folder::Documents}));
    writeDocuments({{"data.db-wal", left.at("data.db-wal")}});
    const Documents laidOut = documents();
    // Only the type of the error is checked, not that it counts as damage.
    EXPECT_THROW(restart(), DbError);
    EXPECT_FALSE(db().isOpen());
    EXPECT_TRUE(documents() == laidOut);
}

}  // namespace
}  // namespace quenzy::test
