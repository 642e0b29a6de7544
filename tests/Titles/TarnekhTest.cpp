/*
 * Plays Tarnekh without a display and checks its bonus choice between more games on the left and a
 * higher multiplier on the right. A tap or a shake chooses a side, the bonus draw settles the
 * award, and an OK button that rises into place confirms it. A retrigger offers no choice and
 * repeats the first award. The tests set the draw before the choice and wait for the button before
 * they tap it.
 */
#include "Platform/Scene/Sprite.hpp"
#include "Titles/FeatureTitleTest.hpp"
#include "Titles/Tarnekh/TarnekhMessage.hpp"

namespace quenzy::test {
namespace {

using enum State;

constexpr Vec2 MORE_GAMES{160, 215};
constexpr Vec2 HIGHER_MULTIPLIER{630, 215};
constexpr Vec2 OK{400, 560};
constexpr Millis OK_RISES = 3s;
constexpr std::string_view HIGHLIGHT = "Tarnekh_Media_GFX_bonusr.png";
constexpr std::string_view TABLET = "Tarnekh_Media_GFX_bonusaward.png";
constexpr std::string_view MUSIC = "sfxbonus1";

void playSelection(FeaturePlaytest& game, bool isRetrigger) {
    game.playUntil(BONUS_GAME_OPEN);
    // Only the first bonus has a choice to make. On a retrigger the game goes on to SHOW_WIN_BG by
    // itself, and just the tap on OK remains.
    if (!isRetrigger) {
        game.draws().bonus(6);
        game.platform().tap(HIGHER_MULTIPLIER);
    }
    game.playUntil(SHOW_WIN_BG);
    game.advance(OK_RISES);
    game.platform().tap(OK);
}

INSTANTIATE_TEST_SUITE_P(Tarnekh, FeatureTitleTest,
                         testing::Values(FeatureTitleCase{.key = "tarnekh",
                                                          .playBonusGame = playSelection,
                                                          .games = 14,
                                                          .multiplier = 5,
                                                          .counterWords = "Feature game ",
                                                          .totalWords = "Feature win "}));

class TarnekhTest : public testing::Test {
protected:
    FeaturePlaytest game{"tarnekh", {.options = {.shake2spin = true}}};
    Headless& screen = game.platform();
};

TEST_F(TarnekhTest, TakesTheFirstTapOnASideAndWaitsForOk) {
    game.triggerBonus();
    game.advance(900ms);
    screen.tap(HIGHER_MULTIPLIER);
    EXPECT_EQ(game.state(), SHOW_BONUS) << "it is still fading in";

    game.playUntil(BONUS_GAME_OPEN);
    game.advance(300ms);
    EXPECT_TRUE(screen.audio().isPlaying(MUSIC));
    // With this draw the left side gives 13 games at x3, while the right side gives x2, as the
    // shake test below shows. The texts therefore prove that the first tap counted and that the
    // second tap and the shake did nothing.
    game.draws().bonus(1);
    screen.tap(MORE_GAMES);
    screen.tap(HIGHER_MULTIPLIER);
    screen.shake();
    game.advance(2200ms);
    EXPECT_TRUE(screen.showsText("You have won 13 feature games"));
    EXPECT_TRUE(screen.showsText("with a x3 multiplier"));
    EXPECT_FALSE(screen.showsPicture(HIGHLIGHT));
    EXPECT_FALSE(screen.audio().isPlaying(MUSIC));
    EXPECT_EQ(screen.audio().timesPlayed("selectedFSNUM"), 1);
    EXPECT_EQ(screen.audio().timesPlayed("selectedFSMUL"), 0);

    // This point lies 35 pixels below the resting place of the button. The tap comes while the
    // button is still rising and must not confirm anything, not even later.
    screen.tap({400, 595});
    game.advance(10s);
    EXPECT_EQ(game.state(), SHOW_WIN_BG) << "the button was still rising";
    screen.tap(OK);
    // The second tap must neither disturb nor repeat the start of the feature games.
    screen.tap(OK);
    game.playUntil(OPEN_FEATURE_GAME, 1100ms);
    EXPECT_EQ(game.title().gameUi().situation(), DIM::ALL);
    game.playUntil(FEATURE_GAME_READY, 550ms);
    EXPECT_EQ(game.title().gameUi().situation(), DIM::SPIN);
    EXPECT_TRUE(screen.showsText("Feature game 0 of 13"));
    EXPECT_FALSE(screen.showsPicture("Tarnekh_Media_GFX_anibonus.png"));
    EXPECT_FALSE(screen.showsPicture("Tarnekh_Media_GFX_bonusokay.png"));
}

TEST(TarnekhShakeTest, ChoosesTheSideThatIsLit) {
    // The waits fit a light that starts on the right and changes sides every 500 ms: 250 ms falls
    // in the first stretch, 750 ms in the second and 5250 ms in the eleventh, which is on the
    // right again. Each case needs its own game, since a choice ends the selection.
    for (const auto& [wait, isRight] : {std::pair{250ms, true}, {750ms, false}, {5250ms, true}}) {
        FeaturePlaytest game("tarnekh", {.options = {.shake2spin = true}});
        game.triggerBonus();
        game.playUntil(BONUS_GAME_OPEN);
        game.advance(wait);
        game.draws().bonus(1);
        game.platform().shake();
        game.advance(1700ms);
        EXPECT_TRUE(game.platform().showsText(isRight ? "with a x2 multiplier" : "with a x3 multiplier"));
        // The highlight stays in sight for the right side only. After a choice on the left it is
        // gone.
        EXPECT_EQ(game.platform().showsPicture(HIGHLIGHT), isRight);
    }
}

TEST_F(TarnekhTest, RepeatsTheFirstAwardAtEachRetriggerWithoutAChoice) {
    game.triggerBonus();
    playSelection(game, false);
    game.queueFeatureSpins(FeaturePlaytest::retriggers, 2);
    // Each retrigger adds the 14 games of the first award: 14 + 14 = 28 after one game played,
    // then 28 + 14 = 42 after two.
    for (const std::string_view count : {"Feature game 1 of 28", "Feature game 2 of 42"}) {
        game.playFeatureGamesUntil(BONUS_GAME_OPEN);
        // Shaking is enabled, but there is no side to choose here, so the state must not change.
        screen.shake();
        EXPECT_EQ(game.state(), BONUS_GAME_OPEN);
        game.advance(200ms + OK_RISES);
        EXPECT_TRUE(screen.showsText("You have won 14"));
        EXPECT_TRUE(screen.showsText("additional feature games"));
        EXPECT_TRUE(screen.showsPicture(TABLET));
        EXPECT_TRUE(screen.audio().isPlaying(MUSIC));

        screen.tap(OK);
        game.advance(700ms);
        EXPECT_TRUE(screen.showsText(count));
        EXPECT_FALSE(screen.showsText("additional feature games"));
        EXPECT_FALSE(screen.showsPicture(TABLET));
        EXPECT_FALSE(screen.audio().isPlaying(MUSIC));
    }
}

TEST_F(TarnekhTest, KeepsBothFiresBurning) {
    game.advance(5s);
    for (const auto* const sheet : {"Tarnekh_Media_GFX_fireaniml.png", "Tarnekh_Media_GFX_fireanimr.png"}) {
        const auto fire = std::dynamic_pointer_cast<Sprite>(screen.findPicture(sheet));
        // The cast gives null for a picture that is no Sprite, so this has to hold before the next
        // line uses it.
        ASSERT_NE(fire, nullptr);
        EXPECT_TRUE(fire->isPlaying());
    }
}

TEST(TarnekhMessageTest, ReachesItsListeners) {
    const Headless platform;
    Scope scope;
    // Starts empty, so a message that never arrives differs from any id. The check follows the
    // dispatch directly, so the listener must be called before dispatchMessage returns.
    std::optional<TarnekhMessage::Id> heard;
    scope.listen<TarnekhMessage>([&](const TarnekhMessage& message) { heard = message.id; });
    TarnekhMessage::dispatchMessage(TarnekhMessage::Id::looseOccured);
    EXPECT_EQ(heard, TarnekhMessage::Id::looseOccured);
}

}  // namespace
}  // namespace quenzy::test
