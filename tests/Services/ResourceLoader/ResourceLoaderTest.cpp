/*
 * Checks how the loader compares a title's files with the digests in a manifest, reads them ahead,
 * downloads what is missing or damaged, and leaves the title either complete or back in the lobby.
 * The fixture answers downloads with the file's own name, which is also what the manifest's
 * digests are made from. Where a real transfer is needed, the second file is fetched over a
 * loopback socket from a small scripted server. A test usually puts documents on disk, calls
 * verify, waits for a text on screen and then expects exactly one outcome at a set time.
 */
#include <regex>

#include "Platform/System/Digest.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/ResourceLoader/ResourceLoader.hpp"
#include "Support/Documents.hpp"
#include "Support/ErrorReports.hpp"
#include "Support/Headless/RawServer.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Peer = RawServer::Peer;

/// A title of three files, each of which holds its own name.
class ResourceLoaderTest : public ServicesFixture {
protected:
    ResourceLoaderTest() {
        scope.listen<LoadingComplete>([this] { outcomes.emplace_back("complete"); });
        scope.listen<SetActiveSplashScreen>([this] { outcomes.emplace_back("lobby"); });
        // The reply is whatever follows the last slash of the URL: a request for
        // ".../Bravlet/b.png" gets the body "b.png".
        platform.network().respond("GameContent", [](const HttpRequest& request) {
            return HttpReply{.status = 200, .body = request.url.substr(request.url.rfind('/') + 1)};
        });
    }

    /// As the tap on the title's tile does, and then a frame.
    void checkAhead() {
        loader.checkAhead({{"a.png"}, {"b.png"}, {"c.png"}});
        platform.advance(20ms);
    }

    // Builds the manifest with the SHA-1 of each name as that file's digest, so a file is whole
    // exactly when it contains its own name. The splash hash is what ends up in Bravlet.ini once
    // the title is complete.
    void verify(const std::vector<std::string>& names = {"a.png", "b.png", "c.png"}) {
        ContentManifest manifest{.splashHash = "tile digest"};
        for (const std::string& name : names) {
            manifest.records.push_back({name, sha1(name)});
        }
        loader.verifyContent("Bravlet", manifest);
    }

    /// The second file comes over a real socket from `port`, whichever port the loader asks.
    void fetchSecondFileFrom(int port) {
        // The request is taken by value because its URL and limits are changed before it goes out.
        platform.network().respond("Bravlet/b.png", [port](HttpRequest request) {
            request.url =
                std::regex_replace(request.url, std::regex(":[0-9]+/"), ":" + std::to_string(port) + "/");
            // The short timeout ends a stalled reply after a second, and the size limit ends a
            // body that would never stop.
            request.timeout = 1s;
            request.maxReplyBytes = 100'000;
            return fetch(request);
        });
    }

    std::size_t requestsFor(std::string_view urlPart) {
        return platform.network().requestsTo(urlPart).size();
    }
    void awaitText(std::string_view text) {
        platform.advanceUntil([&] { return platform.showsText(text); });
    }

    // Pins the outcome to a window of 50 ms on either side. For 3200 ms nothing may have happened
    // at 3150 ms, and at 3250 ms there must be exactly one outcome and no picture left on screen.
    void expectOutcomeAfter(Millis time, const std::string& outcome) {
        platform.advance(time - 50ms);
        EXPECT_THAT(outcomes, IsEmpty());
        platform.advance(100ms);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_THAT(platform.pictures(), IsEmpty());
    }

    // Must stay above the loader, which is constructed from it: members are initialised in order
    // of declaration.
    GameCoreFiles files;
    ResourceLoader loader{files};
    std::vector<std::string> outcomes;
    Scope scope;
};

// The outcome is expected right after verify, with no time passing in between, so a complete title
// must not wait for a frame.
TEST_F(ResourceLoaderTest, ACompleteTitleOpensAtOnceWithoutTheNetwork) {
    writeDocuments({{"a.png", "a.png"}, {"b.png", "b.png"}, {"c.png", "c.png"}});
    verify();
    EXPECT_THAT(outcomes, ElementsAre("complete"));
    EXPECT_EQ(readDocument("Bravlet.ini"), "tile digest");
    EXPECT_THAT(platform.network().requests(), IsEmpty());
}

TEST_F(ResourceLoaderTest, FilesCheckedAheadAreNotReadAgainAsTheTitleOpens) {
    writeDocuments({{"a.png", "a.png"}, {"b.png", "b.png"}, {"c.png", "c.png"}});
    verify();
    // The counter adds up over the loader's life. It stays at 3 through the verify that uses the
    // files read ahead, and goes to 6 when the next one has to read all three again.
    EXPECT_EQ(loader.filesReadOnTheSpot(), 3);

    checkAhead();
    verify();
    EXPECT_EQ(loader.filesReadOnTheSpot(), 3);
    // Once used, what was read ahead is gone.
    verify();
    EXPECT_EQ(loader.filesReadOnTheSpot(), 6);

    // A check that overtakes the worker reads what it has not come to, and answers the same.
    loader.checkAhead({{"a.png"}, {"b.png"}, {"c.png"}});
    verify();
    EXPECT_THAT(outcomes, ElementsAre("complete", "complete", "complete", "complete"));
    EXPECT_THAT(platform.network().requests(), IsEmpty());
}

// One way in which b.png is not whole when the title opens: the documents on disk at the time of
// the tap, and what happens to the file between the tap and the check.
struct LaterChange {
    const char* name;
    Documents atTheTap;
    std::function<void(const std::filesystem::path& file)> change;
};

class ChangedAfterTheTap : public ResourceLoaderTest, public testing::WithParamInterface<LaterChange> {};

// In each case a.png and c.png are taken from what was read ahead. Only b.png is read on the spot
// and requested, once, so a stale result for it would show as a missing request.
TEST_P(ChangedAfterTheTap, IsCaughtAndFetchedAgain) {
    const LaterChange& later = GetParam();
    writeDocuments(later.atTheTap);
    checkAhead();
    later.change(Files::getInstance().pathOf({"b.png", Folder::Documents}));
    verify();
    awaitText("Download complete.");
    expectOutcomeAfter(3200ms, "complete");

    EXPECT_EQ(loader.filesReadOnTheSpot(), 1);
    EXPECT_EQ(requestsFor("Bravlet/b.png"), 1);
    EXPECT_EQ(platform.network().requests().size(), 1);
    EXPECT_EQ(readDocument("b.png"), "b.png");
}

const Documents WHOLE_TITLE = {{"a.png", "a.png"}, {"b.png", "b.png"}, {"c.png", "c.png"}};

INSTANTIATE_TEST_SUITE_P(ReadAhead, ChangedAfterTheTap,
                         testing::Values(LaterChange{"MissingAtTheTap",
                                                     {{"a.png", "a.png"}, {"c.png", "c.png"}},
                                                     [](const auto&) {}},
                                         LaterChange{"Damaged", WHOLE_TITLE,
                                                     [](const auto&) {
                                                         writeDocuments({{"b.png", "damaged"}});
                                                     }},
                                         LaterChange{"DamagedToTheSameSize", WHOLE_TITLE,
                                                     [](const std::filesystem::path& file) {
                                                         // The old time has to be read before the file is
                                                         // rewritten, as it is the base for the later one.
                                                         const auto written =
                                                             std::filesystem::last_write_time(file);
                                                         // "b.PNG" is five bytes like "b.png", so the size
                                                         // gives nothing away. The change shows only in the
                                                         // time of writing and the content.
                                                         writeDocuments({{"b.png", "b.PNG"}});
                                                         // Later than the version read ahead, whatever the
                                                         // clock's grain.
                                                         std::filesystem::last_write_time(file, written + 1s);
                                                     }},
                                         LaterChange{"Removed", WHOLE_TITLE,
                                                     [](const std::filesystem::path& file) {
                                                         std::filesystem::remove(file);
                                                     }}),
                         [](const auto& row) { return row.param.name; });

// The manifest names c.png twice, yet there are just two requests, for b.png and c.png. Cancel is
// tapped after the download is complete and must not turn the outcome into a failure.
TEST_F(ResourceLoaderTest, FetchesOnlyWhatIsMissingOrDamagedAndEachFileOnce) {
    writeDocuments({{"a.png", "a.png"}, {"b.png", "damaged"}});
    verify({"a.png", "b.png", "c.png", "c.png"});
    awaitText("File 1 of 3");
    awaitText("Download complete.");
    platform.tapPicture(files.resourceLoader.buttonCancel);
    expectOutcomeAfter(3200ms, "complete");

    EXPECT_EQ(readDocument("b.png"), "b.png");
    EXPECT_EQ(readDocument("Bravlet.ini"), "tile digest");
    ASSERT_EQ(platform.network().requests().size(), 2);
    const HttpRequest& first = platform.network().requests().front();
    // The credential travels in the Authorization header, and the user part of the URL before the
    // "@" stays empty.
    EXPECT_EQ(first.url, "http://@127.0.0.1:80/quenzy/UVQ_1.5.1/GameContent/Bravlet/b.png");
    EXPECT_THAT(first.headers,
                ElementsAre(testing::Pair("Authorization", "Basic " + base64(AppSettings().credential))));
}

TEST_F(ResourceLoaderTest, AsksBeforeAPaidDownloadAndGivesUpWithoutARoute) {
    // Opens the title over the given route, answers the alert and returns its text. Without an
    // alert, value() throws and the test fails there.
    const auto ask = [this](Reachability route, std::string_view answer) {
        platform.network().setReachability(route);
        verify();
        platform.advance(1s);
        const std::string question = platform.alert().value().message;
        platform.answerAlert(answer);
        platform.advance(5s);
        return question;
    };
    EXPECT_THAT(ask({}, "Ok"), HasSubstr("The Orvalt server is not reachable."));
    EXPECT_THAT(ask({.isReachable = true}, "No"),
                HasSubstr("Do you want to download Bravlet (3 Files with ~8MB) now?"));
    // Declining leaves no Bravlet.ini at all, unlike a download that was begun and cancelled,
    // which writes "failed".
    EXPECT_FALSE(readDocument("Bravlet.ini"));
    // With one file in place the title counts as incomplete, so the next question speaks of the
    // remaining two.
    writeDocuments({{"a.png", "a.png"}});
    EXPECT_THAT(ask({.isReachable = true}, "Yes"),
                HasSubstr("incomplete. Do you want to download the remaining 2 files now?"));
    EXPECT_THAT(outcomes, ElementsAre("lobby", "lobby", "complete"));
}

TEST_F(ResourceLoaderTest, ACancelledRequestWritesNoFile) {
    // A latency of 2 seconds keeps the first request in flight while Cancel is tapped.
    platform.network().setLatency(2s);
    verify();
    awaitText("File 1 of 3");
    platform.tapPicture(files.resourceLoader.buttonCancel);
    EXPECT_TRUE(platform.showsText("Download canceled."));
    expectOutcomeAfter(6200ms, "lobby");
    EXPECT_FALSE(readDocument("b.png"));
    EXPECT_EQ(readDocument("Bravlet.ini"), "failed");
    EXPECT_THAT(errorReports(platform), IsEmpty());
}

// The second press comes after the download has been cancelled and must add no further outcome.
TEST_F(ResourceLoaderTest, TheBackKeyCancelsAsTheControlDoesAndThenNoMore) {
    platform.network().setLatency(2s);
    verify();
    awaitText("File 1 of 3");
    platform.pressBack();
    EXPECT_TRUE(platform.showsText("Download canceled."));
    platform.pressBack();
    expectOutcomeAfter(6200ms, "lobby");
    EXPECT_EQ(readDocument("Bravlet.ini"), "failed");
}

TEST_F(ResourceLoaderTest, AMoveToAnotherPortHoldsForLaterFiles) {
    platform.network().fail(":80/quenzy/UVQ_1.5.1/GameContent/Bravlet/b.png", "Could not connect");
    verify();
    awaitText("Download complete.");
    EXPECT_EQ(requestsFor(":80/"), 2);
    EXPECT_EQ(requestsFor(":1516/"), 2);
}

TEST_F(ResourceLoaderTest, AStalledReplyIsAskedForAgain) {
    // The counter lives in the handler and lasts from one request to the next: the first is left
    // hanging until the client gives up, the second is answered.
    const RawServer server([asked = 0](const Peer& peer) mutable {
        ++asked == 1 ? peer.stallUntilGone() : peer.reply("b.png");
    });
    fetchSecondFileFrom(server.port());
    verify();
    awaitText("Download complete.");
    EXPECT_EQ(requestsFor("b.png"), 2);
}

TEST_F(ResourceLoaderTest, BrokenTransfersEndInTheUnreachableAlert) {
    // Odd requests are promised 99 bytes and get only three before the connection ends. Even
    // requests get a body that runs into the size limit. The cast gives both arms of the
    // conditional the type void.
    const RawServer server([asked = 0](const Peer& peer) mutable {
        ++asked % 2 == 0 ? peer.sendEndlessBody()
                         : void(peer.send("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nb.p"));
    });
    fetchSecondFileFrom(server.port());
    verify();
    platform.advanceUntil([this] { return platform.alert().has_value(); });
    platform.answerAlert("Ok");
    platform.advance(1s);

    // After 17 failed attempts at the same file the loader stops and asks. Nothing that arrived in
    // part may be left under the name b.png, and no Bravlet.ini is written.
    EXPECT_EQ(requestsFor("b.png"), 17);
    EXPECT_THAT(outcomes, ElementsAre("lobby"));
    EXPECT_THAT(platform.pictures(), IsEmpty());
    EXPECT_FALSE(readDocument("b.png"));
    EXPECT_FALSE(readDocument("Bravlet.ini"));
}

// One row of the table below: how the server behaves, how many requests for b.png the loader makes
// before it gives up, and the words expected in the error report and on screen.
struct Failure {
    const char* name;
    /// None: nobody listens.
    std::function<void(const Peer&)> server;
    std::size_t requests;
    const char* report;
    const char* text;
    bool isDiskFull = false;
};

class FailedDownload : public ResourceLoaderTest, public testing::WithParamInterface<Failure> {};

TEST_P(FailedDownload, IsReportedAndKeepsWhatHasArrived) {
    const Failure& failure = GetParam();
    const RawServer server(failure.server);
    // Without a handler the request goes to port 1, where the connection is expected to be
    // refused.
    fetchSecondFileFrom(failure.server ? server.port() : 1);
    if (failure.isDiskFull) {
        // Linux's /dev/full refuses each write with "no space left". The link stands where the
        // loader puts the unfinished b.png, so writing the download fails as on a full disk.
        std::filesystem::create_symlink("/dev/full",
                                        Files::getInstance().pathOf({"b.png.partial", Folder::Documents}));
    }
    verify();
    awaitText(failure.text);
    expectOutcomeAfter(6200ms, "lobby");

    EXPECT_EQ(requestsFor("Bravlet/b.png"), failure.requests);
    EXPECT_THAT(errorReports(platform), ElementsAre(HasSubstr(failure.report)));
    // The file that came before the failure stays, so a later attempt need not fetch it again.
    EXPECT_EQ(readDocument("a.png"), "a.png");
    EXPECT_EQ(readDocument("Bravlet.ini"), "failed");
}

// The number of requests depends on the kind of failure. The same wrong body each time ends after
// 6 requests as a proxy, while "Noise" counts up so that no two bodies are alike, and goes on to
// 17. A full disk ends after a single request, as asking again would not help.
INSTANTIATE_TEST_SUITE_P(
    OverLoopback, FailedDownload,
    testing::Values(
        Failure{"RefusedPort", nullptr, 3, " Port Blocked?", "Blocked by provider. Please use WIFI."},
        Failure{"ErrorPage", [](const Peer& peer) { peer.reply("<html><title>404 Not Found</title>", 404); },
                17, "http error 404 on file b.png", "Server Busy. Please try again later."},
        Failure{"ProxyPage", [](const Peer& peer) { peer.reply("Please log in"); }, 6,
                "Proxy connection could not be bypassed.", "Blocked by provider. Please use WIFI."},
        Failure{"Noise", [asked = 0](const Peer& peer) mutable { peer.reply(std::to_string(++asked)); }, 17,
                "Download failed. Transmission error. hasherr on b.png",
                "Connection timeout. Please use WIFI."},
        Failure{"EmptyBody", [](const Peer& peer) { peer.reply(""); }, 17,
                "Could not calculate hash. file empty ", "Connection timeout. Please use WIFI."},
        Failure{"FullDisk", [](const Peer& peer) { peer.reply("b.png"); }, 1, "No space left on your device.",
                "No space left on your device.", true}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace quenzy::test
