/*
 * Tests the services around the game: file names, the command line, the instance lock, the log,
 * the search for shipped data, encodings and random numbers. The tests are independent of each
 * other, and those that need real files work in a temporary folder of their own. Command lines go
 * through answer(), which turns one parse into a status and two captured texts, and log files are
 * read back whole with contentOf().
 */
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Net/Url.hpp"
#include "Platform/Sdl/InstanceLock.hpp"
#include "Platform/System/CommandLine.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/LogFile.hpp"
#include "Platform/System/ShippedData.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

TEST(Files, ANameCannotLeaveItsFolder) {
    const Headless platform;
    // The last name holds a NUL byte. It needs the explicit length of 3, since a string built from
    // the bare literal would end after the first letter.
    for (const std::string& name : {std::string(), std::string("../x"), std::string("/tmp/x"),
                                    std::string("a/../../x"), std::string("a\0b", 3)}) {
        EXPECT_THROW(Files::getInstance().write({name, Folder::Caches}, "x"), std::invalid_argument) << name;
    }
}

struct Answer {
    // Empty when the program may go on. Otherwise it is the status to exit with, so 0, as for
    // --help, still means that the program ends.
    std::optional<int> status;
    std::string out;
    std::string errors;
};

/// A program with a required option, a flag that takes a number and one that checks it.
Answer answer(std::vector<const char*> words) {
    CLI::App command("Does a thing.", "thing");
    std::string dir;
    int count = 0;
    int seed = 0;
    command.add_option("--data-dir", dir)->required();
    command.add_option("--seed", seed);
    command.add_option("--count", count)->check(CLI::Range(1, 9));
    // The parser gets a whole argv, in which the first entry is the program's own name and not an
    // argument.
    words.insert(words.begin(), "thing");
    // GoogleTest allows one capture of a stream at a time, so each capture begun here has to be
    // ended by its Get call below before answer() can run again.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::optional<int> status =
        command_line::parse(command, static_cast<int>(words.size()), words.data());
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Where a line has several mistakes, one is named. In the second row --count is out of range,
// --data-dir is missing and a stray word follows, yet the unknown option wins, since a misspelt
// option may be the cause of the others. The empty row passes just the program's name.
TEST(CommandLine, NamesTheFirstRealMistakeInOneWording) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--count", "12", "--bogus", "stray"}, "unknown argument '--bogus'"},
        {{"--data-dir", "d", "stray"}, "unexpected argument 'stray'"},
        {{}, "--data-dir is required"},
        {{"--data-dir", "d", "--count"}, "--count needs a value"},
        {{"--data-dir", "d", "--seed", "x"}, "--seed: 'x' is not a number"},
        {{"--data-dir", "d", "--count", "12"}, "--count: Value 12 not in range 1 to 9"},
    };
    for (const auto& [words, mistake] : cases) {
        const Answer given = answer(words);
        EXPECT_EQ(given.status, command_line::USAGE_STATUS) << mistake;
        EXPECT_EQ(given.errors, "thing: " + mistake + " (see --help)\n");
    }
    EXPECT_EQ(answer({"--data-dir", "d"}).status, std::nullopt);
}

TEST(CommandLine, TellsTheVersionAlsoInTheHelp) {
    const std::string identity = fmt::format("thing {}", command_line::version());
    EXPECT_THAT(command_line::version(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, identity + "\n");
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, testing::AllOf(testing::StartsWith("Does a thing.\nVersion "),
                                         testing::HasSubstr("--version")));
}

TEST(InstanceLock, AdmitsOneHolderAtATime) {
    const TempFolder folder;
    {
        const InstanceLock first(folder.path());
        // Both holders live in one process. A lock that belongs to the process, as those of fcntl
        // do, would let the second one in.
        EXPECT_THROW(InstanceLock second(folder.path()), std::runtime_error);
    }
    // The first holder ended with its block, so its destructor must have released the lock without
    // waiting for the process to end.
    EXPECT_NO_THROW(InstanceLock next(folder.path()));
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LogFile, KeepsTheLastRunsEachInItsOwnFile) {
    const TempFolder folder;
    const auto file = folder.path() / "state" / "quenzy.log";
    // Each temporary LogFile stands for one run. If 5 runs were kept, 7 would be written: the log
    // would hold run 7, ".1" run 6 and ".4" run 3, and there would be no ".5".
    for (int run = 1; run <= LogFile::KEPT_RUNS + 2; ++run) {
        LogFile(file).write(fmt::format("run {}", run));
    }
    EXPECT_EQ(contentOf(file), fmt::format("run {}\n", LogFile::KEPT_RUNS + 2));
    EXPECT_EQ(contentOf(file.string() + ".1"), fmt::format("run {}\n", LogFile::KEPT_RUNS + 1));
    EXPECT_EQ(contentOf(fmt::format("{}.{}", file.string(), LogFile::KEPT_RUNS - 1)), "run 3\n");
    EXPECT_FALSE(std::filesystem::exists(fmt::format("{}.{}", file.string(), LogFile::KEPT_RUNS)));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // Where the earlier runs' places are taken, so that nothing can be moved aside, the last run's log is
    // kept and this run follows it.
    for (int age = 1; age < LogFile::KEPT_RUNS; ++age) {
        const auto taken = std::filesystem::path(fmt::format("{}.{}", file.string(), age));
        std::filesystem::remove(taken);
        // A folder with something in it can be neither replaced by renaming a file onto it nor
        // deleted by a plain remove, so every place for an earlier run stays blocked.
        std::filesystem::create_directory(taken);
        std::ofstream(taken / "in the way") << "x";
    }
    LogFile(file).write("after");
    EXPECT_EQ(contentOf(file), fmt::format("run {}\nafter\n", LogFile::KEPT_RUNS + 2));
}

TEST(LogFile, StopsAtItsLimitAndNeverStopsTheGame) {
    const TempFolder folder;
    const auto file = folder.path() / "quenzy.log";
    {
        LogFile log(file);
        const std::string line(1U << 20U, 'x');
        // Writes lines of 1 MiB until twice the limit is passed, so the log has to refuse lines
        // and not merely stop near the end of the loop.
        for (std::uintmax_t written = 0; written <= 2 * LogFile::MOST_BYTES; written += line.size()) {
            log.write(line);
        }
    }
    // The log was closed with its block, so the size is final. The 100 bytes leave room for the
    // closing note, which may go past the limit.
    EXPECT_LE(std::filesystem::file_size(file), LogFile::MOST_BYTES + 100);
    EXPECT_THAT(contentOf(file), testing::EndsWith("it has grown too long.)\n"));

    // A plain file now stands where the log's folder would have to be, so the log cannot be
    // opened. Neither the constructor nor write() may let that reach the caller.
    std::ofstream(folder.path() / "file") << "in the folder's place";
    LogFile nowhere(folder.path() / "file" / "quenzy.log");
    EXPECT_NO_THROW(nowhere.write("lost"));
}

TEST(ShippedData, IsFoundInTheBuildTreeThenWhereInstalled) {
    const TempFolder folder;
    const auto program = folder.path() / "bin" / "quenzy";
    const auto installed = folder.path() / "share" / "quenzy";
    // Neither place exists yet, and the error has to name both. The program file itself is never
    // created: its path alone decides where to look.
    EXPECT_THAT([&] { (void)shippedDataFolderOf(program); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr((folder.path() / "resources").string()),
                                   testing::HasSubstr((installed / "resources").string()))));
    std::filesystem::create_directories(installed / "resources");
    EXPECT_EQ(shippedDataFolderOf(program), installed);
    // Now both places exist, and the one beside bin wins over the installed one. The result is the
    // folder that holds "resources", not "resources" itself.
    std::filesystem::create_directories(folder.path() / "resources");
    EXPECT_EQ(shippedDataFolderOf(program), folder.path());
}

TEST(Encodings, MatchTheirStandards) {
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Ten bytes are three groups of three and one byte over, which is why the text ends in two
    // padding signs.
    EXPECT_EQ(base64("user:pass!"), "dXNlcjpwYXNzIQ==");
    const std::string awkward = "a&b=c d+\n%\u00e9";
    // The percent sign is missing from this list because the escapes themselves are written with
    // it.
    EXPECT_EQ(urlEscape(awkward).find_first_of("&= +\n"), std::string::npos);
    EXPECT_EQ(urlUnescape(urlEscape(awkward)), awkward);
    // An escape with wrong digits, or one cut short by the end of the text, stays as it is.
    EXPECT_EQ(urlUnescape("100%zz%4"), "100%zz%4");
}

TEST(Random, ASeedReplaysAndBothEndsAreDrawn) {
    const auto draws = [](std::uint64_t seed) {
        // The static draws below use this object without naming it, so it has to live until the
        // last of them.
        const Random random(seed, seed);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [] { return Random::between(-1, 2); });
        return drawn;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    // Four values are possible. The chance that 100 draws miss a given one is 0.75^100, and the
    // fixed seed makes the result the same in every run.
    EXPECT_EQ(std::ranges::min(draws(7)), -1);
    EXPECT_EQ(std::ranges::max(draws(7)), 2);
}

TEST(Random, WhatTheScreenDrawsSaysNothingOfTheNextOutcome) {
    // Outcomes drawn with any number of draws for the screen between them, or none.
    const auto outcomes = [](int screenDrawsBetween) {
        const Random random(7, 11);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [&] {
            for (int draw = 0; draw < screenDrawsBetween; ++draw) {
                Random::fraction();
            }
            return Random::outcomes().between(1, 1000);
        });
        return drawn;
    };
    // With a single generator behind both kinds of draw, three draws for the screen would shift
    // every outcome that follows.
    EXPECT_EQ(outcomes(0), outcomes(3));
    EXPECT_EQ(outcomes(0), outcomes(1000));
}

}  // namespace
}  // namespace quenzy::test
