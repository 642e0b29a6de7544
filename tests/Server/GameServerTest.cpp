/*
 * Runs a real GameServer on a loopback port and checks what it lets through: credentials, paths,
 * vouchers, ranks, request framing, sizes and slow clients. The fixture lays out a temporary
 * folder and starts the server on it. Its get(), post() and report() send well-formed requests
 * through the HTTP client, while Pest writes raw bytes to a socket for what such a client would
 * not send. The port is read anew for each request, so tests may restart the server. One test also
 * drives the Records store directly.
 */
#include <array>
#include <fstream>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Platform/Net/CurlTransport.hpp"
#include "Platform/System/Digest.hpp"
#include "Support/Headless/RawServer.hpp"
#include "Support/Headless/ScriptedTransport.hpp"
#include "Support/Headless/TempFolder.hpp"
#include "server/GameServer.hpp"
#include "server/Records.hpp"

namespace quenzy::test {
namespace {

namespace fs = std::filesystem;
using server::GameServer;
using testing::HasSubstr;
using testing::Not;

// User and password joined by a colon, as HTTP Basic authentication encodes them.
constexpr const char* CREDENTIAL = "player:secret";

class GameServerTest : public testing::Test {
protected:
    // The private file lies beside the content and data folders, so it exists but must stay out of
    // reach. Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before start().
    GameServerTest() {
        fs::create_directories(folder.path() / "content/Title");
        fs::create_directories(folder.path() / "data");
        std::ofstream(folder.path() / "content/Title/a.png") << "picture";
        std::ofstream(folder.path() / "private") << "private";
        std::ofstream(folder.path() / "data/vouchers.txt") << "# code credits bonus\nGIFT 500 1200\n";
        start();
    }

    // Replaces the running server with one on the same folders, which amounts to a restart with
    // the data kept. emplace() destroys the old server before it builds the new one. If the
    // constructor throws, the optional stays empty, and request() must not be called after that.
    void start(const std::string& credential = CREDENTIAL) {
        server.emplace(server::ServerOptions{folder.path() / "data", folder.path() / "content", credential});
    }

    HttpRequest request(std::string_view path, std::string_view credential) const {
        HttpRequest made{.url = fmt::format("http://127.0.0.1:{}/quenzy/UVQ_1.5.1/{}", server->port(), path)};
        // An empty credential leaves the header out altogether, which is a different case from
        // sending a wrong one.
        if (!credential.empty()) {
            made.headers.emplace_back("Authorization", "Basic " + base64(credential));
        }
        return made;
    }

    HttpReply get(std::string_view path, std::string_view credential = CREDENTIAL) const {
        return fetch(request(path, credential));
    }

    HttpReply post(std::string_view path, std::string body, std::string_view credential = CREDENTIAL) const {
        HttpRequest made = request(path, credential);
        made.method = HttpMethod::Post;
        made.body = std::move(body);
        return fetch(made);
    }

    // The player goes into the form as it is, so a name with special characters must come
    // percent-encoded.
    std::string report(std::string_view player, int score) const {
        return post("report_leaderboard.php",
                    fmt::format("&score={}&device_id={}&trusted=true", score, player))
            .body;
    }

    // Declared before the server, so the folder outlives it.
    TempFolder folder;
    std::optional<GameServer> server;
};

TEST_F(GameServerTest, RefusesToStartWithoutACredential) {
    // Nothing at all, no colon, and an empty password.
    for (const char* credential : {"", "player", "player:"}) {
        EXPECT_THROW(start(credential), std::invalid_argument) << credential;
    }
}

TEST_F(GameServerTest, ContentAndScoresNeedTheCredential) {
    EXPECT_EQ(get("GameContent/Title/a.png").body, "picture");
    for (const char* credential : {"", "player:guess"}) {
        EXPECT_EQ(get("GameContent/Title/a.png", credential).status, 401);
        EXPECT_EQ(post("report_leaderboard.php", "&score=1&device_id=cheat", credential).status, 401);
    }
    // Rank 1 with a score of 0 shows that the refused score of 1 was not stored.
    EXPECT_THAT(report("honest", 0), HasSubstr(R"("rank":1)"));
}

TEST_F(GameServerTest, ServesNothingOutsideItsFolders) {
    // The link lies within the content but leads out of it. Its target exists, so a 404 means
    // refusal, not absence.
    fs::create_symlink(folder.path() / "private", folder.path() / "content/Title/link");
    // The steps upward are hidden in escapes, %2e for a dot and %2f for a slash, since an HTTP
    // client may resolve a plain ../ itself before sending. %00 is a zero byte, which would cut a
    // C string short.
    for (const char* path :
         {"GameContent/%2e%2e/private", "GameContent/Title/..%2f..%2fprivate", "GameContent/Title/link",
          "GameContent/Title/a.png%00", "Promotions/..%2fvouchers.txt", "Promotions/%2e%2e"}) {
        const HttpReply reply = get(path);
        EXPECT_EQ(reply.status, 404) << path;
        // The content loader tells an error page by its title.
        EXPECT_THAT(reply.body, HasSubstr("<title>404")) << path;
    }
}

TEST_F(GameServerTest, TakesAStackTraceButNoFlood) {
    EXPECT_EQ(post("error.php", "&ERR=" + std::string(20'000, 'x')).status, 200);
    // Asks just for something other than 200, which leaves open whether the server answers with an
    // error or cuts the transfer short.
    EXPECT_NE(post("error.php", "&ERR=" + std::string(2'000'000, 'x')).status, 200);
}

TEST_F(GameServerTest, AVoucherIsGoodOnceEvenInARaceAndAfterARestart) {
    const auto redeem = [this] { return post("redeem_voucher.php", "&device_id=d&voucher_code=GIFT").body; };
    // Not used again, but it has to stay in scope so that a transport exists for the whole of the
    // race.
    const CurlTransport keepsTheLibraryUp;
    std::vector<std::future<std::string>> racers(8);
    // launch::async gives each call a thread of its own; the default policy might run them one
    // after another inside get().
    std::ranges::generate(racers, [&] { return std::async(std::launch::async, redeem); });
    std::vector<std::string> answers;
    // get() waits for its racer, so none is still talking to the server when start() replaces it.
    std::ranges::transform(racers, std::back_inserter(answers), &std::future<std::string>::get);
    EXPECT_THAT(answers,
                testing::Contains(R"({"collect_bonus":1200,"credits":500,"success":true})").Times(1));

    start();
    EXPECT_THAT(redeem(), HasSubstr("already been redeemed"));
    // The code decodes to ' OR 1=1--, which would match every row if it were pasted into an SQL
    // query.
    EXPECT_THAT(post("redeem_voucher.php", "&voucher_code=%27+OR+1%3D1--").body, HasSubstr("not valid"));
}

TEST_F(GameServerTest, RanksByTheLatestScoresAndEscapesWhatItEchoes) {
    report("%3Cb%3Eann", 900);
    // Bob's 100 is below the 900 on record and gives rank 2; his later 1000 replaces it and gives
    // rank 1.
    EXPECT_THAT(report("bob", 100), HasSubstr(R"("rank":2)"));
    EXPECT_THAT(report("bob", 1000), HasSubstr(R"("rank":1)"));
    for (const char* path :
         {"report_leaderboard.php?device_id=%3Cb%3Eann", "CasinoFinder/index.php?latitude=%3Cb%3Eann"}) {
        const HttpReply page = get(path, "");
        EXPECT_EQ(page.status, 200) << path;
        // Looks for the tag together with the first letter of the name, as the page may use bold
        // text of its own.
        EXPECT_THAT(page.body, Not(HasSubstr("<b>a"))) << path;
    }
}

/// A client that connects and then sends `drips` bytes, one every `pause`, or nothing at all.
class Pest {
public:
    // Connects in the caller's thread and drips in another. With zero drips that thread ends at
    // once, and the connection stays open and silent.
    Pest(int port, int drips, Millis pause) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            throw std::runtime_error("cannot reach the server");
        }
        dripper_ = std::thread([this, drips, pause] {
            // MSG_NOSIGNAL makes send() fail on a closed connection instead of raising SIGPIPE,
            // which would by default end the whole test program. That failure stops the loop once
            // the server has hung up.
            for (int drip = 0; drip < drips && ::send(socket_, "G", 1, MSG_NOSIGNAL) == 1; ++drip) {
                std::this_thread::sleep_for(pause);
            }
        });
    }

    ~Pest() {
        // Joins before closing, since the thread still uses the socket and destroying a joinable
        // std::thread ends the program. The wait lasts until the drips run out or the server hangs
        // up.
        if (dripper_.joinable()) {
            dripper_.join();
        }
        close(socket_);
    }

    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Goes on sending `drips` bytes, one every `pause`, until the server hangs up.
    void drip(int drips, Millis pause) {
        // Assigning to a thread that is still joinable would end the program, so the earlier
        // dripper is joined first.
        if (dripper_.joinable()) {
            dripper_.join();
        }
        dripper_ = std::thread([this, drips, pause] {
            for (int drip = 0; drip < drips && ::send(socket_, "x", 1, MSG_NOSIGNAL) == 1; ++drip) {
                std::this_thread::sleep_for(pause);
            }
        });
    }

    /// All that the server sends until it hangs up, or for at most two seconds.
    std::string receive() const {
        // The limit applies to each recv() by itself.
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        std::string received;
        std::array<char, 4096> buffer{};
        // Stops at 0 for a hang-up and at -1 for a timeout or an error, and keeps what came before
        // in either case.
        for (ssize_t size = 0; (size = recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) {
            received.append(buffer.data(), static_cast<std::size_t>(size));
        }
        return received;
    }

    // The thread holds this and the destructor closes the socket, so a second object sharing them
    // would break both. Moves are ruled out as well, so the tests keep pests in vectors behind
    // unique_ptr.
    Pest(const Pest&) = delete;
    Pest& operator=(const Pest&) = delete;

    /// Whether the server hangs up within `limit`.
    bool isDroppedWithin(std::chrono::seconds limit) const {
        const timeval patience{.tv_sec = limit.count(), .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        char byte = 0;
        // 0 means an orderly close. A timeout gives -1 and a byte of reply gives 1, and both count
        // as not dropped.
        return recv(socket_, &byte, 1, 0) == 0;
    }

private:
    int socket_;
    std::thread dripper_;
};

TEST_F(GameServerTest, ClientsThatSendNothingOrDripTheirRequestLockNobodyOut) {
    std::vector<std::unique_ptr<Pest>> pests;
    for (int idle = 0; idle < 100; ++idle) {
        pests.push_back(std::make_unique<Pest>(server->port(), 0, 0ms));
    }
    // These drip for about 6 s with only 100 ms between bytes, so a limit on silence alone would
    // not drop them within the 3 s asked for below.
    for (int dripping = 0; dripping < 12; ++dripping) {
        pests.push_back(std::make_unique<Pest>(server->port(), 60, 100ms));
    }
    // Gives the server time to take up all 112 connections before the plain request joins them.
    std::this_thread::sleep_for(200ms);
    CurlTransport transport({.interactive = 1500ms});
    const HttpReply reply = awaitReply(transport, request("GameContent/Title/a.png", CREDENTIAL));
    // The message is evaluated only if the check fails, so the error is dereferenced only when
    // there is one.
    EXPECT_FALSE(reply.error) << *reply.error;
    EXPECT_EQ(reply.body, "picture");
    EXPECT_TRUE(pests.front()->isDroppedWithin(3s));
    EXPECT_TRUE(pests.back()->isDroppedWithin(3s));
}

/// Sends `request` whole on a connection of its own and answers the status line of the reply.
std::string statusLineOf(int port, const std::string& request) {
    Pest client(port, 0, 0ms);
    client.send(request);
    const std::string reply = client.receive();
    // Without a line end find() gives npos, and substr() returns all that came, which is empty
    // after a silent hang-up.
    return reply.substr(0, reply.find("\r\n"));
}

TEST_F(GameServerTest, RefusesRequestsWhoseFramingCanBeReadTwoWays) {
    // The default body is exactly 13 bytes long, so a length of 13 is true and the refusal is down
    // to the header's form. The headers argument must end its own last line; the format adds the
    // blank line that closes the head.
    const auto form = [](std::string_view headers, std::string_view body = "&ID=d&DEV=Pad") {
        return fmt::format("POST /quenzy/UVQ_1.5.1/welcome.php HTTP/1.1\r\nHost: h\r\n{}\r\n{}", headers,
                           body);
    };
    for (const std::string& ambiguous : {
             // A doubled length is refused even if both values agree. The other cases include a
             // sign, hexadecimal, a list, a folded line, a space before the colon and a bare line
             // feed.
             form("Content-Length: 13\r\nContent-Length: 14\r\n"),
             form("Content-Length: 13\r\nContent-Length: 13\r\n"),
             form("Content-Length: +13\r\n"),
             form("Content-Length: 0xd\r\n"),
             form("Content-Length: 13, 13\r\n"),
             form("Content-Length: 13\r\nTransfer-Encoding: chunked\r\n"),
             form("Content-Length: 13\r\nX-Note: one\r\n  two\r\n"),
             form("Content-Length : 13\r\n"),
             form("Content-Length: 13\nX-Note: bare\r\n"),
         }) {
        EXPECT_EQ(statusLineOf(server->port(), ambiguous), "HTTP/1.1 400 Bad Request") << ambiguous;
    }
    // HTTP allows spaces around a header's value, so this one has to pass.
    EXPECT_EQ(statusLineOf(server->port(), form("Content-Length:  13 \r\n")), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusLineOf(server->port(), form("Content-Length: 64001\r\n", std::string(64'001, 'x'))),
              "HTTP/1.1 413 Payload Too Large");
}

TEST_F(GameServerTest, ClientsThatDripTheirBodiesLockNobodyOut) {
    // A body within the bound, one beyond it, and a head longer than any the game sends, each dripped.
    std::string longHead = "GET /quenzy/UVQ_1.5.1/GameContent/Title/a.png HTTP/1.1\r\n";
    // No blank line is added at the end, so the head is still unfinished when it passes 8192
    // bytes.
    while (longHead.size() <= 8192) {
        longHead += "X-Note: drip\r\n";
    }
    const std::array<std::string, 3> heads{
        "POST /quenzy/UVQ_1.5.1/collect.php HTTP/1.1\r\nHost: h\r\nContent-Length: 4000\r\n\r\n",
        "POST /quenzy/UVQ_1.5.1/collect.php HTTP/1.1\r\nHost: h\r\nContent-Length: 100000\r\n\r\n",
        longHead,
    };
    std::vector<std::unique_ptr<Pest>> pests;
    // 4000 bytes at 500 ms apiece would take 2000 s, so these clients stay until the server drops
    // them. The three heads take turns: the last index gives 63 % 3 = 0, a body within the bound,
    // and that is the client checked at the end.
    for (std::size_t dripping = 0; dripping < 64; ++dripping) {
        // Starts with zero drips, so the head goes out whole before any dripped byte.
        pests.push_back(std::make_unique<Pest>(server->port(), 0, 0ms));
        pests.back()->send(heads.at(dripping % heads.size()));
        pests.back()->drip(4000, 500ms);
    }
    std::this_thread::sleep_for(300ms);
    for (int plain = 0; plain < 3; ++plain) {
        CurlTransport transport({.interactive = 1000ms});
        const HttpReply reply = awaitReply(transport, request("GameContent/Title/a.png", CREDENTIAL));
        EXPECT_FALSE(reply.error) << *reply.error;
        EXPECT_EQ(reply.body, "picture");
    }
    EXPECT_TRUE(pests.back()->isDroppedWithin(3s));
}

TEST_F(GameServerTest, KeepsOnlyTheMostRecentRecordsOfWhatAnyoneMaySend) {
    // A store of its own, apart from the server's, with room for three records of each kind.
    server::Records records(folder.path() / "capped.db",
                            {.devices = 3, .statistics = 3, .errors = 3, .scores = 3});
    for (int sent = 0; sent < 10; ++sent) {
        const std::string device = fmt::format("device {}", sent);
        records.saveDevice(device, "{}");
        records.saveStatistics(device, "ALL_GAMES", "{}");
        records.saveError(device, std::string(20'000, 'x'));
        records.saveScore({device, sent}, true);
    }
    EXPECT_EQ(records.count(), (std::array<std::int64_t, 4>{3, 3, 3, 3}));
    // Devices 7, 8 and 9 are left. Device 9 has the highest score, and device 6 is the latest to
    // have fallen out, so it has no rank.
    EXPECT_EQ(records.rankOf("device 9"), 1);
    EXPECT_EQ(records.rankOf("device 6"), std::nullopt);

    // Back at the server, these two pages refuse 10,000 characters, although error.php takes
    // 20,000.
    EXPECT_EQ(post("welcome.php", "&ID=d&DEV=" + std::string(10'000, 'x')).status, 413);
    EXPECT_EQ(post("collect.php", "&ID=d&G=" + std::string(10'000, 'x')).status, 413);
    EXPECT_EQ(post("welcome.php", "&ID=d&DEV=Pad").body, "registration successful");
}

}  // namespace
}  // namespace quenzy::test
