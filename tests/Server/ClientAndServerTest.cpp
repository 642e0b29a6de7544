// The game's own clients against the stand-in server, over loopback.

#include "Lobby/GeoLocate/GeoLocate.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/Online/RegisterDevice.hpp"
#include "Services/ResourceLoader/ResourceLoader.hpp"
#include "Support/ServicesFixture.hpp"
#include "Titles/Data/TitleData.hpp"
#include "server/GameServer.hpp"

namespace quenzy::test {
namespace {

/// A base class, since the services are told the server's address when they are built.
struct EmbeddedServer {
    AppSettings settings() const {
        return {.server = {.port = static_cast<std::uint16_t>(gameServer.port())},
                .credential = options.credential,
                .userPosition = GeoPoint{47.07, 15.44}};
    }

    // Declaration order counts: the options need the folder's path, and the server needs the
    // options. Destruction runs backwards, so the server goes before its folder.
    TempFolder folder;
    server::ServerOptions options = server::GameServer::embedded(folder.path(), bakedContent());
    server::GameServer gameServer{options};
};

// EmbeddedServer has to stay first in the base list, because settings() asks the running server
// for its port while ServicesFixture is being constructed.
class ClientAndServer : private EmbeddedServer, public ServicesFixture {
protected:
    ClientAndServer() : ServicesFixture({.realNetwork = true}, settings()) {}

    Scope scope;
};

TEST_F(ClientAndServer, RegistersRanksAndListsNoPromotions) {
    const RegisterDevice registration;
    Leaderboard::init();
    Leaderboard::startUpdate();
    PromotionsManager::getInstance().startUpdateData();
    platform.advance(1s);

    EXPECT_TRUE(RegisterDevice::isDeviceRegistered());
    // The one device on a fresh server comes first.
    EXPECT_EQ(Leaderboard::rank(), "1");
    EXPECT_FALSE(platform.device().hasPrinted("promotions"));
}

TEST_F(ClientAndServer, TheWelcomeVoucherPaysOnce) {
    std::vector<bool> successes;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Vouchers::getInstance().redeem("QUENZY-WELCOME", scope.bind([&](const Vouchers::Outcome& outcome) {
            successes.push_back(outcome.isSuccess);
        }));
        // Lets the reply to one attempt arrive before the next is sent, so the second meets a
        // voucher already used.
        platform.advance(1s);
    }
    EXPECT_THAT(successes, testing::ElementsAre(true, false));
    // Read after both attempts, so a second booking would show in the credits.
    EXPECT_EQ(meters().getCredits(), Credits{35'000});
    EXPECT_EQ(meters().getCollectCredits(), Credits{2000});
}

TEST_F(ClientAndServer, TheCasinoFinderShowsWhatThePageOffers) {
    const GameCoreRes files;
    GeoLocate finder;
    finder.showGeoLocate(files);
    // The page comes over a real connection, so this waits for its text, for up to 10 s.
    platform.advanceUntil([&] { return platform.showsText("Casinos near you"); }, 10s);
    platform.tapText("The Gilded Plum");
    platform.advance(1s);
    for (const char* line : {"12 Lantern Walk", "Open day and night", "555-0142", "Jackpot: 1,284,500"}) {
        EXPECT_TRUE(platform.showsText(line)) << line;
    }
    platform.tapPicture(files.geoLocate.buttonOpenInMaps);
    // The map opens at the chosen casino, not at the user's own 47.07, 15.44.
    EXPECT_THAT(platform.device().openedUrls,
                testing::ElementsAre("https://maps.example.com/maps?q=47.28,15.1"));
}

TEST_F(ClientAndServer, EveryDownloadableTitleArrivesWhole) {
    const GameCoreFiles files;
    ResourceLoader loader(files);
    int completions = 0;
    scope.listen<LoadingComplete>([&] { ++completions; });
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        // Titles with another base directory are passed over. The rest share one loader, so each
        // gets 10 s to finish before the next begins.
        if (rules.symbols->baseDir == ContentDir::Documents) {
            loader.verifyContent(rules.symbols->folder, rules.symbols->downloadContent());
            platform.advance(10s);
        }
    }
    // One signal is due for each title fetched; a failed or doubled completion changes the sum.
    EXPECT_EQ(completions, 6);
}

}  // namespace
}  // namespace quenzy::test
