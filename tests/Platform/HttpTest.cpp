#include <future>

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
        const HttpReply reply = fetch({.url = server.url(), .timeout = 1s});
        EXPECT_TRUE(reply.error) << name;
        EXPECT_THAT(reply.body, IsEmpty()) << name;
    }
    EXPECT_TRUE(fetch({.url = "file:///etc/passwd"}).error);
}

TEST(Http, ARefusedConnectionSaysSoInTheWordsThatTheContentLoaderKnows) {
    EXPECT_THAT(fetch({.url = "http://127.0.0.1:1/"}).error, Optional(HasSubstr("Could not connect")));
}

TEST(Http, ACredentialIsNotPassedOnToAnotherHost) {
    const RawServer echo([](const Peer& peer) { peer.reply(peer.request()); });
    const std::string elsewhere = "Location: http://localhost:" + std::to_string(echo.port()) + "/\r\n";
    const RawServer signpost([&](const Peer& peer) { peer.reply("", 302, elsewhere); });
    const auto headSeen = [](std::string url) {
        return fetch({.url = std::move(url), .headers = {{"Authorization", "Basic c2VjcmV0"}}}).body;
    };

    EXPECT_THAT(headSeen(echo.url().insert(7, "@")), HasSubstr("Authorization: Basic c2VjcmV0\r\n"));
    EXPECT_THAT(headSeen(signpost.url()),
                testing::AllOf(HasSubstr("Host: localhost"), Not(HasSubstr("c2VjcmV0"))));
}

TEST(Http, PollingGoesOnWhileTheServerHoldsItsAnswerBack) {
    std::promise<void> leaveToAnswer;
    const RawServer server([&](const Peer& peer) {
        leaveToAnswer.get_future().wait();
        peer.reply("late");
    });
    CurlTransport transport;
    const auto pending = transport.send({.url = server.url()});
    for (int frame = 0; frame < 100; ++frame) {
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
    scope.cancelAll();
    download("http://host/refused");
    platform.advance(1s);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(readDocument("file"), "old");

    download("http://host/good");
    platform.advance(1s);
    EXPECT_EQ(readDocument("file"), "new");
}

}  // namespace
}  // namespace quenzy::test
