/*
 * Plays Sablinor without a display and checks its bonus pick, in which closed chests stand on the
 * scatters and one tap chooses among them. The award comes from the bonus draw and not from the
 * chest that is tapped, so the tests set the draw before they tap. After the pick the chests
 * change to a second sheet and open on their amounts, and the feature games start once OK is
 * tapped. The helpers find chests and amounts by the picture files in sight, and the fixture
 * counts the choice messages to show how many picks got through.
 */
#include <algorithm>

#include "Engine/GameCore/ReelWindowPosition.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Support/Headless/Sight.hpp"
#include "Titles/Common/BonusGameMessage.hpp"
#include "Titles/FeatureTitleTest.hpp"

namespace quenzy::test {
namespace {

using enum State;

// Where the OK button comes to rest. A tap here before it has arrived is lost, so tests wait for
// REVEAL first.
constexpr Vec2 OK{400, 560};
/// From the pick until the OK button has arrived: the picked chest, its opened sound, the others and their
/// amounts, and the button's slide.
constexpr Millis REVEAL = 7s;
constexpr std::string_view CLOSED_CHEST = "Sablinor_Media_GFX_anichest.png";
constexpr std::string_view OPENING_CHEST = "Sablinor_Media_GFX_anichestopen.png";
constexpr std::string_view MUSIC = "loop3";
/// The place in the award table of 20 games.
constexpr int TWENTY_GAMES = 8;

/// The pictures of this file in sight, in the order in which they were placed.
std::vector<std::shared_ptr<Node>> picturesOf(std::string_view file) {
    std::vector<std::shared_ptr<Node>> found;
    for (const std::shared_ptr<Node>& node : nodesInSight()) {
        if (pictureOf(*node) == file) {
            found.push_back(node);
        }
    }
    return found;
}

// Empty as soon as a pick is taken, because all chests then change to the opening sheet. Calls to
// front() or back() on it therefore need BONUS_GAME_OPEN to be reached first.
std::vector<std::shared_ptr<Node>> closedChests() {
    return picturesOf(CLOSED_CHEST);
}

/// The top-left corners of the cells that show a scatter in the latest result.
std::vector<Vec2> scatterCorners(Playtest& game) {
    const ReelWindowPosition window(game.title().rules().symbols->geometry);
    std::vector<Vec2> corners;
    for (const ReelCell cell : game.title().gameResult().scatterCells) {
        corners.push_back(window.at(cell).topLeft());
    }
    return corners;
}

/// A retrigger draws its award as a first one does.
void pickChest(FeaturePlaytest& game, bool /*isRetrigger*/) {
    game.playUntil(BONUS_GAME_OPEN);
    // Set before the tap, since the pick is what uses the draw. Which chest is tapped does not
    // change the award.
    game.draws().bonus(TWENTY_GAMES);
    game.platform().tap(*closedChests().front());
    game.advance(REVEAL);
    game.platform().tap(OK);
}

INSTANTIATE_TEST_SUITE_P(Sablinor, FeatureTitleTest,
                         testing::Values(FeatureTitleCase{
                             .key = "sablinor", .playBonusGame = pickChest, .games = 20, .multiplier = 2}));

class SablinorTest : public testing::Test {
protected:
    /// Counts the picks that reach the title.
    int choices() const { return choices_; }
    /// The amount pictures on the screen, by the name part of their files.
    std::vector<std::string> amountsShown() const {
        // The prefix is cut, so "Sablinor_Media_GFX_bg00.png" becomes "bg00.png". Sorting lets
        // tests compare with a fixed list and puts equal names side by side for adjacent_find.
        std::vector<std::string> shown;
        for (const std::string& picture : screen.pictures()) {
            if (picture.starts_with("Sablinor_Media_GFX_bg")) {
                shown.push_back(picture.substr(std::string_view("Sablinor_Media_GFX_").size()));
            }
        }
        std::ranges::sort(shown);
        return shown;
    }

    // Shaking is switched on so that a shake during the pick is a real input, which the tests can
    // then show to be ignored.
    FeaturePlaytest game{"sablinor", {.options = {.shake2spin = true}}};
    Headless& screen = game.platform();

private:
    int choices_ = 0;
    Scope scope_;
    // Declared last because it is made from scope_ and its callback writes choices_, so both must
    // exist before it and outlive it.
    Handle listening_ = scope_.listen<BonusGameMessage>([this](const BonusGameMessage& message) {
        choices_ += message.id == BonusGameMessage::Id::choice ? 1 : 0;
    });
};

TEST_F(SablinorTest, PutsTheChestsOnTheScattersAlsoWhenALineWinIsBigger) {
    const Stops stops = game.findStops([](const GameResult& result) {
        const auto biggest = std::ranges::max_element(result.entries, {}, &WinEntry::win);
        // max_element gives end() for a result without entries, so that is checked before the
        // iterator is used. The condition wants a spin whose largest entry is a line, to prove
        // that the chests follow the scatters and not the best win.
        return result.bonusTrigger && biggest != result.entries.end() && !biggest->isScatter();
    });
    game.triggerBonus(stops);
    game.playUntil(BONUS_GAME_OPEN);

    const std::vector<Vec2> corners = scatterCorners(game);
    const auto chests = closedChests();
    // The loop below uses one index for both lists, so unequal sizes must end the test here.
    ASSERT_EQ(chests.size(), corners.size());
    for (std::size_t chest = 0; chest < chests.size(); ++chest) {
        const Rect bounds = chests[chest]->stageBounds();
        EXPECT_FLOAT_EQ(bounds.x, corners[chest].x + 0.5F);
        EXPECT_FLOAT_EQ(bounds.y, corners[chest].y + 0.5F);
    }
    EXPECT_TRUE(screen.audio().isPlaying(MUSIC));
}

TEST_F(SablinorTest, GivesTheBannerOverTheChestsTheCornerOfTheRankBadge) {
    const std::string badge = game.res().ui.rankBadge;
    // The badge must be there at first, or its absence at the end would prove nothing.
    ASSERT_TRUE(screen.showsPicture(badge));
    game.triggerBonus(4);
    game.playUntil(BONUS_GAME_OPEN);
    game.advance(1s);
    EXPECT_TRUE(screen.showsPicture("Sablinor_Media_GFX_fsmain.png"));
    EXPECT_FALSE(screen.showsPicture(badge));
}

TEST_F(SablinorTest, TakesOnePickOfTwoTouchesInOneFrame) {
    game.triggerBonus(4);
    game.playUntil(BONUS_GAME_OPEN);
    screen.shake();
    EXPECT_EQ(game.state(), BONUS_GAME_OPEN) << "a shake picks nothing";

    const auto chests = closedChests();
    const Vec2 first = chests[0]->stageBounds().centre();
    const Vec2 second = chests[2]->stageBounds().centre();
    game.draws().bonus(1);
    // Two fingers, 1 and 2, go down before either is lifted, and no time passes in between. Only
    // the first may count as a pick.
    screen.press(first, 1);
    screen.press(second, 2);
    screen.release(first, 1);
    screen.release(second, 2);
    EXPECT_EQ(choices(), 1);
    EXPECT_EQ(game.state(), SHOW_WIN_BG);
    EXPECT_TRUE(closedChests().empty());
    EXPECT_EQ(picturesOf(OPENING_CHEST).size(), chests.size()) << "every chest stays in sight, shut";
    game.advance(1s);
    const auto opening = picturesOf(OPENING_CHEST);
    EXPECT_EQ(std::ranges::count_if(opening,
                                    [](const std::shared_ptr<Node>& chest) {
                                        // A frame above 1 means that a chest has begun to open.
                                        // The others carry the same sheet but still rest on its
                                        // first frame.
                                        return dynamic_cast<const Sprite&>(*chest).frame() > 1;
                                    }),
              1)
        << "only the picked chest has opened before its sound ends";

    game.advance(REVEAL);
    const auto shown = amountsShown();
    EXPECT_EQ(std::ranges::count(shown, "bg00.png"), 1) << "the picked chest holds the 10 games drawn";
    // Four scatters triggered the bonus, so four chests show four amounts.
    EXPECT_EQ(shown.size(), 4U);
    EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << "no amount is shown twice";
    // The picked chest's picture doubles the digit: bg00 for the award that another chest would
    // show as bg0.
    EXPECT_EQ(std::ranges::count(shown, "bg0.png"), 0) << "no other chest shows the award";
}

TEST_F(SablinorTest, OpensEveryChestOnItsOwnAmountAndWaitsForOk) {
    game.triggerBonus(5);
    game.playUntil(BONUS_GAME_OPEN);
    game.draws().bonus(10);
    screen.tap(*closedChests().back());
    game.advance(200ms);
    EXPECT_FALSE(screen.audio().isPlaying(MUSIC));

    // With the 200 ms above this is 5.2 s after the pick: all five amounts are visible, but the
    // button is still on its way.
    game.advance(REVEAL - 2s);
    EXPECT_EQ(amountsShown(),
              (std::vector<std::string>{"bg0.png", "bg1.png", "bg2.png", "bg3.png", "bg44.png"}));
    screen.tap(OK);
    // Nothing happens in ten more seconds, so the early tap is not remembered and the pick does
    // not close by itself.
    game.advance(10s);
    EXPECT_EQ(game.state(), SHOW_WIN_BG) << "the button had not arrived";

    screen.tap(OK);
    game.playUntil(FEATURE_GAME_READY, 3s);
    EXPECT_TRUE(screen.showsText("0 of 30"));
    EXPECT_TRUE(amountsShown().empty());
    EXPECT_FALSE(screen.showsPicture("Sablinor_Media_GFX_bonusokay.png"));
    EXPECT_FALSE(screen.showsPicture(OPENING_CHEST));
}

TEST_F(SablinorTest, ReachesTheOkButtonWhenTheOpenedSoundCannotPlay) {
    game.triggerBonus();
    game.playUntil(BONUS_GAME_OPEN);
    // The sound is removed before the pick, so the reveal cannot count on its end to go on. If it
    // waited for that alone, the button would never come.
    AudioManager::dispose(game.title().rules().symbols->bonusGame.audio("winChestOpen"));
    screen.tap(*closedChests().front());
    game.advance(REVEAL);
    screen.tap(OK);
    game.playUntil(FEATURE_GAME_READY, 3s);
}

TEST_F(SablinorTest, MovesItsBubblesAlongTheSurface) {
    std::vector<float> places;
    // Six looks, 4.5 s apart, at two bubble sprites give the 12 places asserted below.
    for (int look = 0; look < 6; ++look) {
        game.advance(4500ms);
        for (const std::shared_ptr<Node>& bubbles : picturesOf("Sablinor_Media_GFX_anibubbles.png")) {
            EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(bubbles)->isPlaying());
            places.push_back(bubbles->x());
        }
    }
    ASSERT_EQ(places.size(), 12U);
    std::ranges::sort(places);
    EXPECT_GE(places.front(), 70);
    EXPECT_LE(places.back(), 750);
    // unique drops only neighbouring equals, hence the sort, and the start of the range it returns
    // marks the end of the distinct values. Two sprites at rest would give 2, while at least 5 are
    // asked for. The smallest and largest place are read earlier because unique leaves the tail
    // unspecified.
    EXPECT_GT(std::ranges::unique(places).begin() - places.begin(), 4) << "they have moved";
}

}  // namespace
}  // namespace quenzy::test
