/*
 * Checks how flags, environment variables and the configuration file combine into one
 * Configuration, and how bad input is refused. The fixture feeds the code a temporary home folder
 * and a map in place of the process environment, so results don't depend on the machine's own
 * settings. The later tests call the flag parser and the file parser directly.
 */
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "App/ConfigFile.hpp"
#include "App/Configuration.hpp"
#include "Support/Headless/TempFolder.hpp"

namespace quenzy::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Puts a program name in front, as in argv, so that tests list only the words after it.
std::variant<Flags, Flags::Exit> parse(std::vector<const char*> words) {
    words.insert(words.begin(), "quenzy");
    return Flags::parse(static_cast<int>(words.size()), words.data());
}

class ConfigurationTest : public Test {
protected:
    // A name missing from the map counts as an unset variable. If the words lead to an exit
    // instead of flags, std::get throws and the test fails.
    Configuration resolve(const std::vector<const char*>& words = {}) const {
        return Configuration::resolve(std::get<Flags>(parse(words)), [this](const char* name) {
            return variables.contains(name) ? std::optional(variables.at(name)) : std::nullopt;
        });
    }

    // Must be declared before the map, whose HOME entry is made from its path.
    TempFolder home;
    std::map<std::string, std::string> variables{{"HOME", home.path()}};
};

// Only HOME and the cache variable are set at first, so documents and log fall back to folders
// under HOME while the caches follow their variable.
TEST_F(ConfigurationTest, NeedsNothingToStartOnTheUsersOwnFolders) {
    variables["XDG_CACHE_HOME"] = "/fast";
    const Configuration configuration = resolve();
    EXPECT_TRUE(configuration.needsStandInServer);
    EXPECT_FALSE(configuration.isSimulator);
    EXPECT_EQ(configuration.folders.documents, home.path() / ".local/share/quenzy/documents");
    EXPECT_EQ(configuration.folders.caches, "/fast/quenzy");
    EXPECT_TRUE(fs::is_directory(configuration.folders.resources));
    EXPECT_EQ(configuration.logFile, home.path() / ".local/state/quenzy/quenzy.log");
    variables["XDG_STATE_HOME"] = "/state";
    EXPECT_EQ(resolve().logFile, "/state/quenzy/quenzy.log");
    // Never a file of the current folder.
    variables = {{"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/fast"}};
    // With neither HOME nor a state folder given, the log goes into a state folder beside the
    // documents' place in the data folder.
    EXPECT_EQ(resolve().logFile, "/data/quenzy/state/quenzy.log");

    // Without any variable there is nothing to derive a folder from, and the error has to name the
    // flag that helps.
    variables.clear();
    EXPECT_THAT([this] { resolve(); }, ThrowsMessage<std::exception>(HasSubstr("--data-dir")));
}

TEST_F(ConfigurationTest, FlagsAndEnvironmentHoldOverTheUsersFile) {
    fs::create_directories(home.path() / ".config/quenzy");
    // The sample mixes CRLF ends, a last line without an end, leading blanks and an equals sign
    // with and without spaces. The quotes keep the colon, the hash, the equals sign and the
    // trailing blank. The temporary stream closes at the end of the statement, so the file is
    // complete before it is read.
    std::ofstream(home.path() / ".config/quenzy/quenzy.conf")
        << "server-port = 81\r\n  server-host=filed.example\r\nserver-credential = \"a:b #= \"";
    const Configuration filed = resolve();
    EXPECT_FALSE(filed.needsStandInServer);
    EXPECT_EQ(filed.settings.server, (ServerAddress{"filed.example", 81}));
    EXPECT_EQ(filed.settings.credential, "a:b #= ");

    variables["QUENZY_SERVER_CREDENTIAL"] = "c:d";
    const Configuration flagged =
        resolve({"--server", "flagged.example", "--data-dir", "/d", "--size", "1280x720", "--simulator"});
    // The flag names no port and the result is 80, not the file's 81: a server flag replaces host
    // and port together.
    EXPECT_EQ(flagged.settings.server, (ServerAddress{"flagged.example", 80}));
    EXPECT_EQ(flagged.settings.credential, "c:d");
    EXPECT_EQ(flagged.folders.documents, "/d/documents");
    EXPECT_EQ(flagged.folders.caches, "/d/caches");
    EXPECT_EQ(flagged.logFile, "/d/state/quenzy.log");
    EXPECT_EQ(flagged.windowSize, (WindowSize{1280, 720}));
    EXPECT_TRUE(flagged.isSimulator);
}

TEST_F(ConfigurationTest, AConfigFileThatIsNamedMustBeThere) {
    const fs::path pipe = home.path() / "pipe.conf";
    // Opening a pipe for reading normally blocks until a writer comes, so code that opened it
    // without checking its type would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // A missing file, a folder and a pipe must each be refused with a message that names the path.
    for (const fs::path& path : {home.path() / "absent.conf", home.path(), pipe}) {
        EXPECT_THAT(
            [&] {
                resolve({"--config", path.c_str()});
            },
            ThrowsMessage<std::exception>(HasSubstr(path.string())));
    }
}

// Covers sizes with a missing, zero or surplus number, a port that is no number, an unsupported
// flag, a flag without its value and a stray word. If one were accepted, std::get would throw.
TEST(FlagsTest, RefusesWhatItCannotUse) {
    for (const char* word : {"--size=800", "--size=0x600", "--size=800x600x1", "--server=a:b",
                             "--credential=a:b", "--config", "stray"}) {
        EXPECT_EQ(std::get<Flags::Exit>(parse({word})).status, 2) << word;
    }
    EXPECT_EQ(std::get<Flags::Exit>(parse({"--help"})).status, 0);
}

TEST(ConfigFileTest, NamesAMalformedLineWithoutQuotingIt) {
    // Among the values out of range are port 70000, above 65535, and latitude 91, above 90.
    for (const std::string line :
         {"hunter2", "hunter2 = 1", "company =", "company = \"hunter2", "server-port = 70000",
          "server-host = a:hunter2@b", "server-credential = hunter2", "checksum-key = hunter2",
          "map-centre = 48", "map-centre = 91, 0", "user-position = 0, nan"}) {
        EXPECT_THAT(
            [&] { ConfigFile::parse("# A comment.\n\n" + line + "\n", "my.conf"); },
            ThrowsMessage<std::exception>(AllOf(StartsWith("my.conf, line 3: "), Not(HasSubstr("hunter2")))))
            << line;
    }
}

TEST(ConfigFileTest, TheExampleWorksAndTellsTheTrueDefaults) {
    std::ifstream example(QUENZY_EXAMPLE_CONFIG);
    std::string uncommented;
    for (std::string line; std::getline(example, line);) {
        // "#name = value" loses its hash and becomes a setting, while "# prose" stays a comment.
        // This expects each line longer than one character to begin with a hash.
        const bool isSetting = line.size() > 1 && line[1] != ' ';
        uncommented += line.substr(isSetting ? 1 : 0) + "\n";
    }
    const AppSettings told = ConfigFile::parse(uncommented, "example").settings;

    // Starts from the built-in defaults and changes three fields, so any other setting the example
    // mentions has to state its default. One it leaves out goes unnoticed.
    AppSettings expected;
    expected.server.host = "games.orvalt.example";
    expected.userPosition = {47.07, 15.44};
    expected.checksumKey = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01";
    EXPECT_TRUE(told == expected);
}

}  // namespace
}  // namespace quenzy::test
