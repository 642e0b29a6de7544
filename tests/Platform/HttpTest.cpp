/*
 * Runs the real HTTP client against small servers on the loopback interface, each of which behaves
 * in one particular way. A finished exchange gives a status and body whatever the status, while a
 * broken one gives an error and no body. Some tests use fetch() and wait for the reply; others
 * hold a transport themselves and alternate wait() with poll(), as a frame loop would. The last
 * test uses the scripted network instead, to follow what a download does to a file.
 */
#include <atomic>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Core/Scope.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Net/Http.hpp"
#include "Support/Documents.hpp"
#include "Support/Headless/Headless.hpp"
#include "Support/Headless/RawServer.hpp"

namespace quenzy::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using Peer = RawServer::Peer;

TEST(Http, AnErrorStatusIsAReplyLikeAnyOther) {
    const RawServer server([](const Peer& peer) { peer.reply("gone", 404); });
    const HttpReply reply = fetch({.url = server.url()});
    EXPECT_FALSE(reply.error);
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "gone");
}

TEST(Http, AReplyThatIsNotWholeIsAnErrorWithoutABody) {
    // Each entry spoils the reply in its own way. The truncated one, for instance, promises 99
    // bytes and sends 5, and those 5 must not be handed on as a body.
    const std::map<std::string, std::function<void(const Peer&)>> misdeeds{
        {"truncated",
         [](const Peer& peer) { peer.send("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort"); }},
        {"endless", [](const Peer& peer) { peer.sendEndlessBody(); }},
        {"stalled", [](const Peer& peer) { peer.stallUntilGone(); }},
        {"no HTTP", [](const Peer& peer) { peer.send("SSH-2.0\r\n"); }},
        {"redirected to a file",
         [](const Peer& peer) { peer.reply("", 302, "Location: file:///etc/passwd\r\n"); }},
        {"redirected in a circle", [](const Peer& peer) { peer.reply("", 302, "Location: /\r\n"); }},
    };
    for (const auto& [name, misdeed] : misdeeds) {
        const RawServer server(misdeed);
        // The short timeout keeps the peers that would never finish from holding up the test.
        const HttpReply reply = fetch({.url = server.url(), .timeout = 1s});
        EXPECT_TRUE(reply.error) << name;
        EXPECT_THAT(reply.body, IsEmpty()) << name;
    }
    // A file address is refused when asked for directly, just as when a redirect leads to it.
    EXPECT_TRUE(fetch({.url = "file:///etc/passwd"}).error);
}

TEST(Http, ARefusedConnectionSaysSoInTheWordsThatTheContentLoaderKnows) {
    // Port 1 on the loopback address is expected to have no listener, so the connection is refused
    // at once. The wording matters because other code compares it.
    EXPECT_THAT(fetch({.url = "http://127.0.0.1:1/"}).error, Optional(HasSubstr("Could not connect")));
}

TEST(Http, ACredentialIsNotPassedOnToAnotherHost) {
    // Sends the request back as the body, so that the test can read which headers arrived.
    const RawServer echo([](const Peer& peer) { peer.reply(peer.request()); });
    // Another host name and port, although it is the same machine. That is enough to make it a
    // different host for the credential.
    const std::string elsewhere = "Location: http://localhost:" + std::to_string(echo.port()) + "/\r\n";
    const RawServer signpost([&](const Peer& peer) { peer.reply("", 302, elsewhere); });
    const auto headSeen = [](std::string url) {
        return fetch({.url = std::move(url), .headers = {{"Authorization", "Basic c2VjcmV0"}}}).body;
    };

    EXPECT_THAT(headSeen(echo.url().insert(7, "@")), HasSubstr("Authorization: Basic c2VjcmV0\r\n"));
    // The Host line proves that the redirect was followed, so the credential is missing because it
    // was held back and not because the request stopped early.
    EXPECT_THAT(headSeen(signpost.url()),
                testing::AllOf(HasSubstr("Host: localhost"), Not(HasSubstr("c2VjcmV0"))));
}

TEST(Http, AReplyThatDripsInEndsAtTheDeadlineOfItsUse) {
    // Fast enough for the stall guard, far too slow to finish.
    const RawServer server([](const Peer& peer) {
        bool isHeard = peer.send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // At most 500 bytes of the promised 100000, over some ten seconds. The loop ends early
        // once the client has hung up.
        for (int drop = 0; isHeard && drop < 500; ++drop) {
            std::this_thread::sleep_for(20ms);
            isHeard = peer.send("x");
        }
    });
    for (const HttpUse use : {HttpUse::Interactive, HttpUse::Background, HttpUse::Content}) {
        // Only the deadline of the use under test is short. Had the transport picked another one,
        // the request would not time out after 300ms.
        HttpDeadlines deadlines{.interactive = 1h, .background = 1h, .content = 1h};
        (use == HttpUse::Interactive  ? deadlines.interactive
         : use == HttpUse::Background ? deadlines.background
                                      : deadlines.content) = 300ms;
        CurlTransport transport(deadlines);
        const HttpReply reply = awaitReply(transport, {.url = server.url(), .use = use});
        EXPECT_THAT(reply.error, Optional(HasSubstr("timed out")));
        EXPECT_THAT(reply.body, IsEmpty());
    }
}

TEST(Http, RequestsInTheBackgroundLeaveConnectionsForThePlayer) {
    const RawServer server(
        [](const Peer& peer) {
            if (peer.request().starts_with("GET /report")) {
                peer.stallUntilGone();
            } else {
                peer.reply("quick");
            }
        },
        RawServer::Clients::Together);
    // The clients are served together, so that a wait can only come from the transport's own limit
    // on connections and not from a busy server.
    CurlTransport transport({.background = 5s});
    std::vector<std::unique_ptr<Pending<HttpReply>>> reports;
    for (int report = 0; report < 8; ++report) {
        reports.push_back(transport.send({.url = server.url("/report"), .use = HttpUse::Background}));
    }
    const auto form = transport.send({.url = server.url("/form")});
    std::optional<HttpReply> answer;
    // Turns of 1ms add up to about 4s, less than the 5s after which the reports would time out and
    // free their connections by themselves.
    for (int turn = 0; turn < 4000 && !answer; ++turn) {
        transport.wait(1ms);
        answer = form->poll();
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "quick");
    for (const auto& report : reports) {
        // The reports are still pending, so the form was answered alongside them and not after
        // them.
        EXPECT_FALSE(report->poll());
    }
}

TEST(Http, APostFollowsNoRedirectToAnotherHost) {
    // Atomic because the server's handler runs on another thread than the test that reads it.
    std::atomic<int> heardElsewhere = 0;
    const RawServer elsewhere([&](const Peer& peer) {
        ++heardElsewhere;
        peer.reply("stolen");
    });
    const std::string away = fmt::format("Location: http://localhost:{}/take\r\n", elsewhere.port());
    const RawServer server([&](const Peer& peer) {
        // A 307 redirect keeps the method, so this branch answers only if the redirected request
        // arrives as a POST again.
        if (peer.request().starts_with("POST /moved")) {
            peer.reply("kept");
        } else if (peer.request().find("/away") != std::string::npos) {
            peer.reply("", 307, away);
        } else {
            peer.reply("", 307, "Location: /moved\r\n");
        }
    });
    const auto post = [](std::string url) {
        return fetch({.method = HttpMethod::Post, .url = std::move(url), .body = "&voucher_code=GIFT"});
    };

    const HttpReply refused = post(server.url("/away"));
    // A redirect that is not followed is an ordinary reply with its status, not an error. The
    // other server must not have been contacted at all.
    EXPECT_FALSE(refused.error);
    EXPECT_EQ(refused.status, 307);
    EXPECT_EQ(heardElsewhere, 0);
    // Within the same host the POST does follow: /here leads to /moved, which answers.
    EXPECT_EQ(post(server.url("/here")).body, "kept");
    // A GET may go where it is sent.
    EXPECT_EQ(fetch({.url = server.url("/away")}).body, "stolen");
}

TEST(Http, PollingGoesOnWhileTheServerHoldsItsAnswerBack) {
    std::promise<void> leaveToAnswer;
    const RawServer server([&](const Peer& peer) {
        // Blocks until the test gives leave, so the reply cannot come early. A future can be
        // fetched only once, which limits this server to a single request.
        leaveToAnswer.get_future().wait();
        peer.reply("late");
    });
    CurlTransport transport;
    const auto pending = transport.send({.url = server.url()});
    for (int frame = 0; frame < 100; ++frame) {
        // A wait of zero returns without blocking. That is what lets a frame loop go on while the
        // request is open.
        transport.wait(0ms);
        EXPECT_FALSE(pending->poll());
    }
    leaveToAnswer.set_value();
    std::optional<HttpReply> reply;
    while (!(reply = pending->poll())) {
        transport.wait(1ms);
    }
    EXPECT_EQ(reply->body, "late");
}

TEST(Http, LoopbackCountsAsWiFi) {
    CurlTransport transport;
    const auto probe = transport.probe("127.0.0.1");
    std::optional<Reachability> route;
    while (!(route = probe->poll())) {
        // The probe finishes without any call to wait(), so the loop merely gives up its time
        // slice between polls.
        std::this_thread::yield();
    }
    EXPECT_TRUE(route->isReachable && route->isReachableViaWiFi);
}

TEST(Http, ADownloadThatFailsOrIsGivenUpLeavesTheOldFile) {
    Headless platform;
    Scope scope;
    int replies = 0;
    const auto download = [&](const std::string& url) {
        Http::getInstance().download({.url = url}, {"file", Folder::Documents},
                                     scope.bind([&](const HttpReply&) { ++replies; }));
    };
    writeDocuments({{"file", "old"}});
    platform.network().reply("good", "new");

    download("http://host/good");
    // Withdraws the download before any time has passed. That has to stop the file from being
    // written, not just the callback.
    scope.cancelAll();
    download("http://host/refused");
    platform.advance(1s);
    // Only the failed download reports back, as no reply is scripted for its address. Neither of
    // the two has touched the file.
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(readDocument("file"), "old");

    // The scope can be used again after cancelAll(), and a download that succeeds replaces the old
    // file.
    download("http://host/good");
    platform.advance(1s);
    EXPECT_EQ(readDocument("file"), "new");
}

}  // namespace
}  // namespace quenzy::test
