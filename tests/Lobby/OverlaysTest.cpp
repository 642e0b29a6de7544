/*
 * Opens the options, the About screen and the help slides over a resting lobby and checks what
 * each changes, when it takes effect and who gets the back key. The fixture notes the messages of
 * all three overlays in one list, in the order they arrive, so a test can tell which one closed
 * first. Toggles are judged by the pictures on the screen and by the stored settings.
 */
#include <set>

#include <fmt/format.h>

#include "Lobby/HelpScreen/HelpMessage.hpp"
#include "Lobby/InfoScreen/InfoMessage.hpp"
#include "Lobby/LobbyFixture.hpp"
#include "Lobby/OptionScreen/OptionsMessage.hpp"
#include "Platform/Audio/Audio.hpp"
#include "Services/Persistence/SettingsStore.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

/// The options, the About screen and the help slides, each over a lobby at rest.
class OverlaysTest : public LobbyFixture {
protected:
    OverlaysTest() {
        // The ids are kept as words, so that a failed check prints them readably and messages of
        // three types fit in one list. Every id other than the close is noted as an open.
        scope.listen<OptionsMessage>([this](const OptionsMessage& message) {
            ids.push_back(message.id == OptionsMessage::Id::optionsClose ? "optionsClose" : "optionsOpen");
        });
        scope.listen<InfoMessage>([this](const InfoMessage& message) {
            ids.push_back(message.id == InfoMessage::Id::infoClose ? "infoClose" : "infoOpen");
        });
        scope.listen<HelpMessage>([this](const HelpMessage& message) {
            ids.push_back(message.id == HelpMessage::Id::helpClose ? "helpClose" : "helpOpen");
        });
        start();
    }

    /// A touch that begins on the option's label and ends at `releaseAt`, or on the label.
    void toggle(std::string_view label, std::optional<Vec2> releaseAt = {}) {
        // Aims at the middle of the label as it lies on the stage. With a releaseAt elsewhere the
        // finger leaves the row before it lifts, which must not count as a tap.
        const Vec2 on = platform.findText(label)->stageBounds().centre();
        platform.press(on);
        platform.release(releaseAt.value_or(on));
    }
    /// The labels whose green picture is in sight.
    std::set<std::string> greenRows() const {
        std::set<std::string> rows;
        for (const char* label :
             {"Shake to Spin", "Game Sound", "Keep Backlight", "Touch to Spin", "Turbo Game"}) {
            const auto text = platform.findText(label);
            // The pictures of all rows may share one parent, so a green one belongs to a label
            // only if it covers the label's centre. Hidden ones are skipped, because a row that is
            // off may keep its green picture. The set sorts the labels, so the expected lists are
            // alphabetical.
            for (const auto& sibling : text->parent()->children()) {
                if (pictureOf(*sibling) == files.options.buttonGreen && sibling->isVisible() &&
                    sibling->stageBounds().contains(text->stageBounds().centre())) {
                    rows.insert(label);
                }
            }
        }
        return rows;
    }
    // Whether a touch gets through an overlay to the tile beneath. It watches for a whole second,
    // so a slow reaction is caught too.
    bool launchesOnTileTap() {
        platform.tap(FIRST_TILE);
        return platform.happensWithin(1s, [this] { return isLaunching(); });
    }

    std::vector<std::string> ids;
};

TEST_F(OverlaysTest, OptionsApplySoundAtOnceAndKeepTheRestForTheClose) {
    EXPECT_EQ(Audio::getInstance().masterVolume(), 1);
    EXPECT_FALSE(platform.device().isIdleTimerEnabled);
    slideBy(files.splashScreen.buttonOptions);
    EXPECT_THAT(greenRows(), ElementsAre("Game Sound", "Keep Backlight"));

    toggle("Turbo Game");
    // Released far away in the corner, so the option must stay off, as the rows and the stored
    // value below confirm.
    toggle("Touch to Spin", Vec2{790, 590});
    // The row is already green but nothing is stored until the overlay closes. Sound is the
    // exception, and the volume drops to 0 at once.
    EXPECT_FALSE(SettingsStore::getInstance().getBoolean(SettingsStore::TURBO, false));
    toggle("Game Sound");
    EXPECT_EQ(Audio::getInstance().masterVolume(), 0) << "before the overlay closes";
    EXPECT_THAT(greenRows(), ElementsAre("Keep Backlight", "Turbo Game"));

    goBack();
    EXPECT_THAT(ids, ElementsAre("optionsClose"));
    const SettingsStore& settings = SettingsStore::getInstance();
    // Each default is the opposite of the expected value, so a setting that was never written
    // fails the check instead of passing by chance.
    EXPECT_TRUE(settings.getBoolean(SettingsStore::TURBO, false));
    EXPECT_FALSE(settings.getBoolean(SettingsStore::SOUND, true));
    EXPECT_FALSE(settings.getBoolean(SettingsStore::TOUCH2SPIN, true));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(OverlaysTest, TheBackKeyClosesOnlyTheTopmostAndNothingReachesTheLobbyBeneath) {
    slideBy(files.splashScreen.buttonAbout);
    EXPECT_TRUE(platform.showsText("Version 1.5.1"));
    slideBy(files.infoScreen.buttonHelp);
    EXPECT_FALSE(launchesOnTileTap());

    platform.pressBack();
    // Comes while the help is still sliding out. If it reached the About screen, infoClose would
    // be in the list as well.
    platform.pressBack();
    platform.advance(OVERLAY_TIME);
    EXPECT_THAT(ids, ElementsAre("helpClose")) << "a second press during the slide closes nothing more";
    EXPECT_TRUE(platform.showsPicture(files.infoScreen.buttonHelp)) << "the About screen is still open";
    EXPECT_FALSE(launchesOnTileTap());

    goBack();
    EXPECT_THAT(ids, ElementsAre("helpClose", "infoClose"));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(OverlaysTest, HelpStepsThroughSixSlidesWithoutWrapping) {
    slideBy(files.splashScreen.buttonAbout);
    slideBy(files.infoScreen.buttonHelp);
    const auto shows = [this](int slide) {
        return platform.showsPicture(fmt::format("HelpScreen_Media_GFX_s{}.png", slide));
    };
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(platform.showsText("Slide the game-thumbnails up and down to select a game."));
    EXPECT_FALSE(platform.showsPicture(files.helpScreen.buttonLeft));

    // Kept as a position because the button vanishes on the last slide, and the test goes on
    // tapping there.
    const Vec2 right = platform.findPicture(files.helpScreen.buttonRight)->stageBounds().centre();
    platform.tap(right);
    platform.tap(right);
    platform.advance(250ms);
    EXPECT_TRUE(shows(3)) << "two presses within a fade";
    EXPECT_TRUE(platform.showsText("Tap on the winlines/linebet symbol to open the respective screen."));
    // From slide 3 three presses lead to 6. The fourth finds no button and must not wrap round to
    // 1.
    for (int press = 0; press < 4; ++press) {
        platform.tap(right);
        platform.advance(250ms);
    }
    EXPECT_TRUE(shows(6));
    EXPECT_TRUE(platform.showsText("Use two fingers to zoom the wintable or game rules."));
    EXPECT_FALSE(platform.showsPicture(files.helpScreen.buttonRight));
    EXPECT_TRUE(platform.showsPicture(files.helpScreen.buttonLeft));
}

TEST_F(OverlaysTest, AboutWritesToSupportAndOpensTheLicence) {
    slideBy(files.splashScreen.buttonAbout);
    platform.tapPicture(files.infoScreen.buttonContactUs);
    platform.tapPicture(files.infoScreen.buttonEULA);
    const auto& urls = platform.device().openedUrls;
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(urls.size(), 2);
    EXPECT_THAT(urls[0], StartsWith("mailto:"));
    // The body is escaped for an address: %20 is a space and each %0A a line break, which leaves
    // room to write below the greeting.
    EXPECT_THAT(urls[0], HasSubstr("?subject=Feedback&body=Hello%20Orvalt,...%0A%0A%0A"));
    EXPECT_THAT(urls[0], HasSubstr("%20CN%20"));
    EXPECT_THAT(urls[1], AllOf(StartsWith("http://"), EndsWith("/support/EULA.html")));
    // The licence lies outside the versioned folder that the casino finder's page is requested
    // from.
    EXPECT_THAT(urls[1], Not(HasSubstr("UVQ_")));
    EXPECT_THAT(ids, IsEmpty()) << "the About screen stays open";
}

}  // namespace
}  // namespace quenzy::test
