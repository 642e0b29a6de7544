/*
 * Tests how wins are shown on the reels: lines and scatters one at a time, the big symbol
 * animation, and the preview of lines. The fixture spins to a chosen window, prices it and loads
 * the lines, and the tests then drive the animator with the resulting entries. Time passes only as
 * the tests advance the platform or wait for a message, so durations can be checked in
 * milliseconds. What is seen is read back from the pictures in sight, and what is heard from the
 * recorded plays.
 */
#include "Engine/GameCore/Animator.hpp"
#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Engine/TitlePageFixture.hpp"
#include "Platform/Scene/Sprite.hpp"

namespace quenzy::test {
namespace {

using enum AnimatorMessage::Id;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnimatorTest : public TitlePageFixture {
protected:
    /// Spins to these symbols, prices them on the first line and gets ready to show the wins.
    void spinTo(const Window& window) {
        // The reels must have stopped before the lines are loaded. The plays are forgotten in
        // between, so that later checks on sound do not count the spin's own.
        result = rules.evaluationLogic->getGameResult(1, Credits{1}, finalsOf(window));
        reels.spinReels(result.finals);
        reels.quickStop();
        reelsMessages.timeUntil(ReelsMessage::Id::spinComplete);
        platform.audio().forgetPlays();
        animator.loadWinlines();
        EXPECT_THAT(messages.take(), ElementsAre(ready));
    }

    // Returns how long the entry took to become active, in milliseconds, and leaves it on show.
    double show(const WinEntry& entry) {
        entry.isScatter() ? animator.showWinScatter(entry, result) : animator.showWinline(entry, result);
        return messages.timeUntil(winlineActive);
    }

    double hide() {
        animator.hideWinline();
        return messages.timeUntil(winlineHidden);
    }

    /// Per reel its cells from the top: '#' is bright and '.' greyed.
    Window bright() const {
        Window cells(5);
        for (const ReelCell cell : ReelWindowPosition(symbols.geometry).cells()) {
            numbered(cells, cell.reel) += reels.pictureAt(cell).tint() == WHITE ? '#' : '.';
        }
        return cells;
    }

    /// The line frames in sight, from the left.
    static std::string brightFrames() {
        std::string frames;
        for (const auto& frame : inSight("frame.png")) {
            frames += frame->tint() == WHITE ? '#' : '.';
        }
        return frames;
    }

    static std::vector<Vec2> cornersOf(std::string_view pictures) {
        std::vector<Vec2> corners;
        for (const auto& picture : inSight(pictures)) {
            corners.push_back(picture->stageBounds().topLeft());
        }
        return corners;
    }

    // Each string is a reel from the top, so the three sevens lie in the middle row of the first
    // three reels.
    const Window threeSevens{"m7g", "o7c", "g7o", "cml", "mco"};
    ReelHandlerMath reels = makeReels();
    // The animator is built from the reels, so it must be declared after them.
    Animator animator{symbols, reels, pages.verticalScroll(), res, options};
    Inbox<AnimatorMessage> messages{platform};
    GameResult result;
};

TEST_F(AnimatorTest, ALineLightsItsPayingCellsFromTheSideThatItPaysFrom) {
    spinTo(threeSevens);
    WinEntry entry = result.entries.front();
    // Showing a line takes 350 ms and hiding it 150. The hurried case further down is measured
    // against these times.
    EXPECT_THAT(show(entry), lasts(350));
    EXPECT_THAT(bright(), ElementsAre(".#.", ".#.", ".#.", "...", "..."));
    EXPECT_EQ(brightFrames(), "###..");
    EXPECT_THAT(inSight("winx"), IsEmpty());
    EXPECT_THAT(hide(), lasts(150));
    EXPECT_EQ(brightFrames(), "");

    // Only the entry's side is changed, and the last two reels hold no sevens. The lit cells
    // therefore follow the entry and are not worked out again from the symbols.
    entry.right = true;
    show(entry);
    EXPECT_THAT(bright(), ElementsAre("...", "...", ".#.", ".#.", ".#."));
    EXPECT_EQ(brightFrames(), "..###");
}

TEST_F(AnimatorTest, ThePayingCellsCarryTheProductOfTheFeaturesAndTheWildsMultiplier) {
    spinTo(threeSevens);
    // The feature's 3 and the entry's 2 multiply to 6, which picks the picture winx6. It appears
    // at each of the three paying cells, 140 apart, and not on the two unpaid reels.
    result.featureMulti = 3;
    WinEntry entry = result.entries.front();
    entry.situation.multi = 2;
    show(entry);
    EXPECT_THAT(cornersOf("winx6"), ElementsAre(Vec2{57, 266}, Vec2{197, 266}, Vec2{337, 266}));
    hide();
    EXPECT_THAT(inSight("winx"), IsEmpty());
}

TEST_F(AnimatorTest, TheScatterEntryFramesItsCellsThoughALineWinsMore) {
    // Scatters lie at the top of the first reel, the bottom of the third and the middle of the
    // fifth, while the sevens still form a line. The window thus gives two entries, the scatter's
    // first.
    spinTo({"s7g", "o7c", "g7s", "cml", "mso"});
    ASSERT_TRUE(result.entries.front().isScatter());
    ASSERT_THAT(result.entries, SizeIs(2));

    EXPECT_THAT(show(result.entries.front()), lasts(150));
    // A cell's corner is 57 + 140 * reel across and 140 + 126 * row down, both counted from 0: the
    // bottom cell of the third reel is at (337, 392).
    const auto scatters = ElementsAre(Vec2{57, 140}, Vec2{337, 392}, Vec2{617, 266});
    EXPECT_THAT(cornersOf("frameRed"), scatters);
    EXPECT_THAT(bright(), ElementsAre("#..", "...", "..#", "...", ".#."));

    hide();
    show(result.entries.back());
    EXPECT_THAT(inSight("frameRed"), IsEmpty());
    // The scatter's positions can still be asked for while a line is on show and their frames are
    // out of sight.
    EXPECT_THAT(animator.getPosScatter(), scatters);
}

TEST_F(AnimatorTest, TheTonesClimbForTwentyFiveEntriesAndStartOverWithTheNextWin) {
    spinTo(threeSevens);
    for (int place = 1; place <= 27; ++place) {
        show(result.entries.front());
        hide();
    }
    // The plays must equal the list of tones exactly, so entries after its last tone are silent
    // and do not begin it again.
    EXPECT_EQ(platform.audio().playedNames(), res.audioPathGameUi.winlines);

    // A symbol animation that has run to its end sets the tones back to the first.
    animator.animateSymbols(result);
    messages.timeUntil(animationComplete);
    show(result.entries.front());
    EXPECT_EQ(platform.audio().playedNames().back(), res.audioPathGameUi.winlines.front());
}

TEST_F(AnimatorTest, HurryingSparesTheRunningPauseAndLastsUntilTheAnimationEnds) {
    spinTo(threeSevens);
    const WinEntry& entry = result.entries.front();
    animator.showWinline(entry, result);
    platform.advance(200ms);
    // The cancel comes 200 ms into a show of 350, and the remaining 150 still run in full. Only
    // the steps after it are shorter: 75 ms to hide instead of 150, and 100 to show instead of
    // 350.
    animator.cancelWinlineAnimation();
    EXPECT_THAT(messages.timeUntil(winlineActive), lasts(150));
    EXPECT_THAT(hide(), lasts(75));
    EXPECT_NEAR(show(entry), 100, 0.01) << "five frames of fade and one of pause";

    // The end of the symbol animation also ends the hurry, so hiding takes its usual 150 ms again.
    animator.animateSymbols(result);
    messages.timeUntil(animationComplete);
    EXPECT_THAT(hide(), lasts(150));
}

TEST_F(AnimatorTest, TheBiggestWinPlaysItsSpritesOverItsCellsAndThenTheReelsAreBrightAgain) {
    spinTo(threeSevens);
    show(result.entries.front());
    animator.animateSymbols(result);
    // Half a second in, the sprites have moved past their first frame. The wait below starts from
    // here, which is why 500 is added to it.
    platform.advance(500ms);
    const auto sprites = inSight("aniseven");
    ASSERT_THAT(sprites, SizeIs(3));
    // The last sprite covers the middle cell of the third reel, at that cell's width of 126.
    EXPECT_NEAR((sprites.back()->stageBounds().topLeft() - Vec2{337, 266}).length(), 0, 0.01);
    EXPECT_NEAR(sprites.back()->stageBounds().width, 126, 0.01);
    EXPECT_GT(dynamic_cast<const Sprite&>(*sprites.back()).frame(), 1);
    EXPECT_EQ(platform.audio().timesPlayed("sevens"), 1);

    EXPECT_THAT(messages.timeUntil(animationComplete) + 500, lasts(5 * 1000 + 300 + 300));
    EXPECT_THAT(inSight("aniseven"), IsEmpty());
    EXPECT_THAT(bright(), testing::Each("###"));
    EXPECT_EQ(brightFrames(), "###..");
}

TEST_F(AnimatorTest, AnAnimationReportsItsEndOnceWheneverItIsCutShort) {
    spinTo(threeSevens);
    // The whole animation lasts 5600 ms, so the cuts fall at its very start, well inside it and in
    // its last 300 ms.
    for (const Millis played : {0ms, 1000ms, 5400ms}) {
        animator.animateSymbols(result);
        platform.advance(played);
        animator.cancelAnimation();
        platform.advance(100ms);
        // A second cancel during or after the ending must not bring a second message.
        animator.cancelAnimation();
        platform.advance(200ms);
        EXPECT_THAT(messages.take(), ElementsAre(animationComplete)) << played.count();
        // Six seconds are longer than a full animation, so an end left over from the cancelled run
        // would show up here.
        platform.advance(6s);
        EXPECT_THAT(messages.take(), IsEmpty());
    }
}

TEST_F(AnimatorTest, ThePreviewShowsOneLineAtATimeWhileTheLinesAreLoaded) {
    // Without loaded lines the call shows nothing and, as the list of plays below proves, sounds
    // nothing either, even with its flag set.
    animator.showWinlinesSlider(1, true);
    EXPECT_EQ(brightFrames(), "");

    animator.loadWinlines();
    animator.showWinlinesSlider(1, false);
    animator.showWinlinesSlider(2, true);
    EXPECT_THAT(cornersOf("frame.png"),
                testing::AllOf(SizeIs(5), testing::Each(testing::Field(&Vec2::y, 140))));
    EXPECT_THAT(platform.audio().playedNames(), ElementsAre(res.audioPathGameUi.winlines[1]));

    animator.deleteWinlines();
    EXPECT_EQ(brightFrames(), "");
}

}  // namespace
}  // namespace quenzy::test
