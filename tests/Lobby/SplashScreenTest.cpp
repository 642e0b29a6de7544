/*
 * Checks the lobby as the player meets it: which title tiles are listed and with which picture,
 * where a promotion appears, when a touch counts as a tap, how the application is left and how the
 * layout follows platform and window. Downloaded files, promotions and device facts are put in
 * place before start(), so that the lobby finds them when it opens. The tests then read the
 * pictures on the stage, or act on them and look at the alert, the launch or the quit that
 * follows.
 */
#include <fmt/format.h>

#include "Lobby/LobbyFixture.hpp"
#include "Platform/System/Digest.hpp"
#include "Support/Documents.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

class SplashScreenTest : public LobbyFixture {
protected:
    using LobbyFixture::LobbyFixture;

    // The bytes of a bundled picture that is not among the seven listed titles. Tests use it as
    // valid image data whose digest they can work out.
    std::string anyTile() const {
        return Files::getInstance().read(files.splashScreen.splashTazzuko).value();
    }

    void scrollToTheEnd() {
        // A quick drag of 490 units upwards, after which the list gets two seconds to come to
        // rest. Positions read earlier could still be moving.
        platform.drag({600, 500}, {600, 10}, 100ms);
        platform.advance(2s);
    }
};

TEST_F(SplashScreenTest, ListsSevenTitlesAndTheLastRisesClearOfTheBar) {
    start();
    const auto& lobby = files.splashScreen;
    EXPECT_THAT(platform.pictures(),
                IsSupersetOf({lobby.buttonBuyCredits, lobby.buttonOptions, lobby.buttonTournament,
                              lobby.buttonAbout, files.ui.buttonExitApp}));
    EXPECT_FALSE(platform.showsPicture(lobby.buttonLocate));

    std::vector<std::string> tiles;
    // The tiles are siblings, so the parent's children give them in list order. Children without a
    // picture are skipped.
    for (const auto& tile : platform.findPicture(lobby.splashTarnekh)->parent()->children()) {
        if (const auto picture = pictureOf(*tile)) {
            tiles.push_back(*picture);
        }
    }
    // An exact match: an extra tile, a missing one or a changed order fails.
    EXPECT_THAT(tiles, ElementsAre(lobby.splashTarnekh, lobby.splashOstrevin, lobby.splashChezzaro,
                                   lobby.splashVelmorra, lobby.splashSablinor, lobby.splashBravlet,
                                   lobby.splashQuimbly));

    // This point lies on the bar, with a tile beneath it. The bar has to keep the touch from
    // reaching that tile.
    platform.tap({700, 570});
    EXPECT_FALSE(isLaunching()) << "the tile under the bar was tapped";
    scrollToTheEnd();
    EXPECT_LE(platform.findPicture(lobby.splashQuimbly)->stageBounds().bottom(), 528);
    // The drag started over the list, and must not have counted as a tap on a tile.
    EXPECT_FALSE(isLaunching());
}

TEST_F(SplashScreenTest, ShowsADownloadedTileOnlyIfItsMarkerVouchesForIt) {
    const std::string digest = sha1(anyTile());
    // Only Chezzaro has both a file and a marker equal to its SHA-1, so only its download is
    // shown. Ostrevin's marker ends in a newline, Velmorra's is no digest and Sablinor has no
    // file, so these three keep their bundled tiles.
    writeDocuments({{"Ostrevin.ini", digest + "\n"},
                    {"Ostrevin_Splash_DL.png", anyTile()},
                    {"Chezzaro.ini", digest},
                    {"Chezzaro_Splash_DL.png", anyTile()},
                    {"Velmorra.ini", "failed"},
                    {"Velmorra_Splash_DL.png", anyTile()},
                    {"Sablinor.ini", digest}});
    start();
    const auto& lobby = files.splashScreen;
    EXPECT_THAT(platform.pictures(),
                IsSupersetOf({lobby.splashOstrevin, std::string("Chezzaro_Splash_DL.png"),
                              lobby.splashVelmorra, lobby.splashSablinor}));
}

TEST_F(SplashScreenTest, APromotionFollowsTheTitlesAndRunsWhenTapped) {
    platform.network().reply("/Promotions/", anyTile());
    // The braces are doubled because fmt reads single ones as placeholders; the one left single
    // takes the digest. That digest has to be the SHA-1 of the image scripted above.
    platform.network().reply("promotions.json", fmt::format(R"([{{"platform": "Linux", "game_list": [
        {{"image": {{"name": "sale.png", "sha1": "{}"}}, "message": "Hello"}}]}}])",
                                                            sha1(anyTile())));
    // Started before the lobby opens, so that the promotion is there for the list.
    PromotionsManager::getInstance().startUpdateData();
    start();
    scrollToTheEnd();
    // The promotion begins exactly where the last title ends, with no gap. Its picture sale.png
    // goes by the name glp_sale.png here.
    EXPECT_EQ(platform.findPicture("glp_sale.png")->stageBounds().y,
              platform.findPicture(files.splashScreen.splashQuimbly)->stageBounds().bottom());
    platform.tapPicture("glp_sale.png");
    EXPECT_EQ(platform.alert().value().message, "Hello");
}

TEST_F(SplashScreenTest, AButtonActsOnlyIfTheTouchEndsOnIt) {
    start();
    const auto button = platform.findPicture(files.splashScreen.buttonTournament);
    const Vec2 centre = button->stageBounds().centre();
    platform.press(centre);
    // Dimming and click sound come with the press. The action waits for the end of the touch.
    EXPECT_EQ(button->alpha(), PRESSED_ALPHA);
    EXPECT_EQ(platform.audio().timesPlayed("buttonClick"), 1);
    platform.release({10, 120});
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_EQ(alertTitle(), "");

    platform.press(centre);
    // A cancelled touch ends where it was, here still on the button, so the button acts as it
    // would on a release.
    Input::getInstance().cancelTouches();
    EXPECT_EQ(alertTitle(), "Orvalt Fendrel");
    // The alert has to be closed first, since it would hold back the touches with which the lobby
    // is tested next.
    platform.answerAlert("No");
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(SplashScreenTest, QuitsOnlyWhenThePlayerConfirms) {
    start();
    EXPECT_TRUE(lobbyAnswers());
    // However often the back key is pressed, it must not count as a confirmation.
    platform.pressBack();
    platform.pressBack();
    EXPECT_FALSE(platform.hasQuit());

    platform.tapPicture(files.ui.buttonExitApp);
    EXPECT_EQ(
        platform.alert(),
        (Alert{"Quit Orvalt Quenzy", "Do you really want to close this application?", {"OK", "Cancel"}}));
    platform.answerAlert("OK");
    EXPECT_TRUE(platform.hasQuit());
}

TEST_F(SplashScreenTest, APhoneWithoutAWayOutHasNeitherExitNorLicence) {
    // Set before start(), because the choice of buttons depends on the platform name.
    platform.device().settableFacts.platformName = "iPhone OS";
    start();
    EXPECT_FALSE(platform.showsPicture(files.ui.buttonExitApp));
    slideBy(files.splashScreen.buttonAbout);
    EXPECT_FALSE(platform.showsPicture(files.infoScreen.buttonEULA));
    // With the licence button missing, the voucher button is expected to end at this right edge.
    EXPECT_EQ(platform.findPicture(files.infoScreen.buttonRedeemVoucher)->stageBounds().right(), 775);
}

class WideSplashScreenTest : public LobbyFixture {
protected:
    WideSplashScreenTest() : LobbyFixture({.window = {1280, 720}}) {}

    void expectFullWidth(const Node& node) {
        // Both sides are measured in stage units, not window pixels. The tolerance absorbs
        // rounding from the scaling.
        EXPECT_NEAR(node.stageBounds().x, Stage::screenArea().x, 0.01);
        EXPECT_NEAR(node.stageBounds().right(), Stage::screenArea().right(), 0.01);
    }
};

TEST_F(WideSplashScreenTest, TheLobbyAndItsOverlaysFillTheScreen) {
    start();
    expectFullWidth(*platform.findPicture(files.splashScreen.background));
    slideBy(files.splashScreen.buttonOptions);
    // The options overlay is reached through one of its texts, whose parent is the node that has
    // to span the screen.
    expectFullWidth(*platform.findText("Turbo Game")->parent());
}

}  // namespace
}  // namespace quenzy::test
