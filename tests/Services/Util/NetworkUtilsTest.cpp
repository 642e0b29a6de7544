/*
 * Checks the error report sent to the server and the parsing of server addresses. The fixture
 * points the settings at port 8080 of another host, so the URL shows that the report follows them.
 */
#include "Services/Util/NetworkUtils.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

class NetworkUtilsTest : public ServicesFixture {
protected:
    NetworkUtilsTest() : ServicesFixture({}, {.server = {"games.example", 8080}}) {}
};

// Characters such as the dot, space, ampersand and newline are escaped, with small hex digits:
// "6.1" becomes "6%2e1". A bare ampersand in the message would otherwise start a new field. A
// report without a message is sent as "unknown".
TEST_F(NetworkUtilsTest, PostsTheDeviceFactsAndTheMessageEscaped) {
    platform.device().settableFacts = {
        .platformName = "iPhone OS", .platformVersion = "6.1", .model = "Pad 2", .deviceId = "ab"};
    NetworkUtils::sendErrorReport("RUNTIME ERROR: x&y\n");
    NetworkUtils::sendErrorReport();
    platform.advance(1s);

    const auto& requests = platform.network().requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method, HttpMethod::Post);
    EXPECT_EQ(requests[0].url, "http://games.example:8080/quenzy/UVQ_1.5.1/error.php");
    EXPECT_THAT(requests[0].headers, ElementsAre(Pair("Content-Type", "application/x-www-form-urlencoded")));
    EXPECT_EQ(requests[0].body,
              "&OS=iPhone%20OS&v=6%2e1&DEV=Pad%202&ID=ab&VOK=1%2e5%2e1&ERR=RUNTIME%20ERROR%3a%20x%26y%0a");
    EXPECT_THAT(requests[1].body, EndsWith("&ERR=unknown"));
}

// Port 80 is left out of the URL. Ports run from 1 to 65535, an IPv6 host needs its brackets to
// keep its colons apart from the port's, and a scheme, path or user part is refused.
TEST(ServerAddressTest, LeadsToTheHostAndNamesAnyPortButTheUsualOne) {
    EXPECT_EQ(ServerAddress::parse("games.example").url("/a"), "http://games.example/a");
    EXPECT_EQ(ServerAddress::parse("10.0.0.1:80").onPort(1516).url("/a"), "http://10.0.0.1:1516/a");
    EXPECT_EQ(ServerAddress::parse("[::1]").url("/a"), "http://[::1]/a");
    EXPECT_EQ(ServerAddress::parse("[::1]:65535").url("/a"), "http://[::1]:65535/a");
    for (const char* bad :
         {"", ":80", "a:", "a:0", "a:65536", "a:80x", "::1", "a/b", "http://a", "user:pw@a"}) {
        EXPECT_THROW(ServerAddress::parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace quenzy::test
