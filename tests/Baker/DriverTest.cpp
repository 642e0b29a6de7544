/*
 * Tests how baked files are kept in step with their jobs in a folder: what runs again, what
 * failures report, what is swept away, which digests are listed and which files are found at
 * fault. The fixture gives each test a temporary folder of its own and jobs whose recipe counts
 * its runs. Each bake or sweep goes through a new oven over the same folder and ledger path, so
 * the tests cover what carries over between ovens.
 */
#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>

#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Oven.hpp"
#include "Baker/Driver/Seal.hpp"
#include "Baker/Kit/Image.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy::test {
namespace {

using namespace baker;
using testing::ElementsAre;
namespace fs = std::filesystem;

class Baking : public testing::Test {
protected:
    ~Baking() override { fs::remove_all(folder); }

    static fs::path freshFolder() {
        // The template must be a mutable string, because mkdtemp overwrites its six X's in place.
        // It returns a pointer into that string, which is turned into a path before the string
        // goes.
        std::string path = fs::temp_directory_path() / "quenzy-baker-XXXXXX";
        return mkdtemp(path.data());
    }

    // The recipe captures the fixture, so a job must not outlive its test.
    Job counted(std::string_view name, std::vector<std::string> inputs = {}) {
        const auto recipe = [this] {
            ++runs;
            return std::string("bytes");
        };
        return {resource(name), recipe, std::move(inputs)};
    }

    Oven oven(std::string edition = "first") const { return {folder, folder / "ledger", std::move(edition)}; }

    int runsOf(const std::vector<Job>& jobs, std::string edition = "first") {
        oven(std::move(edition)).bake(jobs);
        // Reading the counter also clears it, so a result covers this bake alone.
        return runs.exchange(0);
    }

    const fs::path folder = freshFolder();
    std::atomic<int> runs = 0;
};

TEST_F(Baking, RunsOnlyTheJobsThatAreOutOfDate) {
    writeFile(folder / "score", "c d e");
    const std::vector jobs{counted("a", {folder / "score"}), counted("b"), counted("c")};
    EXPECT_EQ(runsOf(jobs), 3);
    EXPECT_EQ(runsOf(jobs), 0);

    // Only job a has the score as its input. The new text is as long as the old one, so its size
    // does not give the change away.
    writeFile(folder / "score", "c d f");
    EXPECT_EQ(runsOf(jobs), 1);
    fs::remove(folder / "resources/b");
    EXPECT_EQ(runsOf(jobs), 1);

    // A time an hour back would visibly move if the file were written again. The other edition
    // makes all three recipes run, though their bytes stay the same.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folder / "resources/c", longAgo);
    EXPECT_EQ(runsOf(jobs, "second"), 3);
    EXPECT_EQ(fs::last_write_time(folder / "resources/c"), longAgo) << "the same bytes were written again";
}

TEST_F(Baking, NamesAFailedFileBakesTheRestAndTriesAgain) {
    const Job broken{resource("a"), []() -> std::string { throw std::runtime_error("no such motif"); }};
    EXPECT_THAT(oven().bake({broken, counted("b")}), ElementsAre("resources/a: no such motif"));
    EXPECT_EQ(runs.exchange(0), 1);
    // Job b was baked beside the failure and is up to date, so the single run is a's second
    // chance.
    EXPECT_EQ(runsOf({counted("a"), counted("b")}), 1);
}

TEST_F(Baking, SweepsAwayOnlyItsOwnFilesThatAreNoLongerDescribed) {
    writeFile(folder / "resources/foreign", "of another set");
    runsOf({counted("kept"), counted("dropped")});
    oven().sweep({counted("kept")});
    EXPECT_TRUE(fs::exists(folder / "resources/foreign"));
    EXPECT_TRUE(fs::exists(folder / "resources/kept"));
    EXPECT_FALSE(fs::exists(folder / "resources/dropped"));
}

TEST_F(Baking, ListsTheDigestsOfDownloadableFilesOnly) {
    writeFile(folder / titleFile("Chezzaro", "b.png").path, "abc");
    // The list is ordered by file name and not by title: Quimbly's a.png comes before Chezzaro's
    // b.png.
    writeFile(folder / titleFile("Quimbly", "a.png").path, "");
    writeFile(folder / titleFile("Tarnekh", "c.png").path, "ships with the app");
    writeDigestList(folder);
    EXPECT_EQ(readFile(folder / "resources/digests.sha1"),
              "da39a3ee5e6b4b0d3255bfef95601890afd80709  a.png\n"
              "a9993e364706816aba3e25717850c26c9cd0d89d  b.png\n");
}

TEST_F(Baking, FindsAMissingFileAndASheetOfOtherCells) {
    const Need need{resource("sheet.png"), SheetRecord{"sheet.png", 6, 100, 10}};
    EXPECT_EQ(faultOf(need, folder), "is missing");
    // Six cells of 100 x 10 cover 6000 pixels. 299 x 20 has 5980 and is too small, while 3 x 2, 2
    // x 3 and 6 x 1 cells all fit exactly. 330 x 22 is large enough, but 330 is no multiple of
    // 100.
    const std::vector<std::pair<Image, std::optional<std::string>>> cases = {
        {Image(299, 20), "is too small for 6 cells of 100 x 10"},
        {Image(300, 20), std::nullopt},
        {Image(200, 30), std::nullopt},
        {Image(600, 10), std::nullopt},
        {Image(330, 22), "is 330 x 22, which does not divide into 6 cells of 100 x 10"},
    };
    for (const auto& [sheet, fault] : cases) {
        writeFile(folder / need.output.path, sheet.png());
        EXPECT_EQ(faultOf(need, folder), fault) << sheet.width() << " x " << sheet.height();
    }
}

}  // namespace
}  // namespace quenzy::test
