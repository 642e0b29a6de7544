/*
 * Spins real reels frame by frame towards given outcomes and checks them by what can be seen and
 * heard. A spin appends new pictures to each column and moves it until its way to rest is used up;
 * then the column is cut back and one message tells that the spin is complete. The tests follow
 * this path under turbo, quick stops, long frames and near bonuses, measuring columns by their
 * number of pictures and motion by the way still left.
 */
#include "Engine/GameCore/ReelWindowPosition.hpp"
#include "Engine/TitlePageFixture.hpp"
#include "Titles/Chezzaro/Data/SymbolsChezzaro.hpp"

namespace quenzy::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// One frame in milliseconds at 60 frames a second, about 16.67. Speeds below are units per
// millisecond multiplied by it.
constexpr float FRAME = 1000.0F / 60;
constexpr float SYMBOL_HEIGHT = 126;

class ReelsTest : public TitlePageFixture {
protected:
    // Also takes the message out of the inbox, so several tests call it just to play a spin to its
    // end.
    double spinTime() { return reelsMessages.timeUntil(ReelsMessage::Id::spinComplete); }

    /// The topmost of the reels' pictures at a point of the page; empty where there is a gap.
    static std::string pictureAt(const Reels& reels, Vec2 point) {
        std::string name;
        for (const Reel& reel : reels.getReels()) {
            for (const auto& picture : reel.column().children()) {
                // No early exit: pictures that come later are drawn above earlier ones, so the
                // last match is the one on top.
                name = picture->stageBounds().contains(point) ? picture->name() : name;
            }
        }
        return name;
    }

    // Checks both sides: the picture that is seen in each cell, and that the picture the reels
    // name for the cell sits exactly on it.
    void expectShown(const Reels& reels, const Finals& finals) const {
        for (const ReelCell cell : window.cells()) {
            EXPECT_EQ(pictureAt(reels, window.at(cell).centre()), finals.at(cell).image);
            EXPECT_NEAR(reels.pictureAt(cell).stageBounds().x, window.at(cell).x, 0.01);
            EXPECT_NEAR(reels.pictureAt(cell).stageBounds().y, window.at(cell).y, 0.01);
        }
    }

    static std::vector<std::size_t> columnLengths(const Reels& reels) {
        std::vector<std::size_t> lengths;
        for (const Reel& reel : reels.getReels()) {
            lengths.push_back(reel.column().children().size());
        }
        return lengths;
    }

    const ReelWindowPosition window{symbols.geometry};
    // A group for each reel, read from the top. The second set has scatters at the top of reel 1
    // and at the bottom of reel 3, enough for a near bonus when three are wanted.
    const Finals plain = finalsOf({"7mg", "olc", "gpo", "c7l", "mco"});
    const Finals twoScatters = finalsOf({"smg", "olc", "gps", "c7l", "mco"});
};

TEST_F(ReelsTest, EachSpinLeadsFromWhatIsShownToItsOutcomeWithoutReadingAFile) {
    ReelHandlerMath reels = makeReels({.numberOfScatter = 3});
    const int loads = platform.pictureLoads();
    EXPECT_EQ(window.at({5, 3}), (Rect{617, 392, 126, 126}));
    // What the window shows before a spin, carried along as each outcome becomes the next starting
    // point.
    Finals shown = rules.reelLogic->firstScreen();
    expectShown(reels, shown);

    for (const Finals& outcome : {plain, twoScatters}) {
        reels.spinReels(outcome);
        for (const ReelCell cell : window.cells()) {
            // No time has passed since spinReels(), so the old symbols must still fill the window
            // although the new ones are already in the columns.
            EXPECT_EQ(pictureAt(reels, window.at(cell).centre()), shown.at(cell).image);
        }
        spinTime();
        expectShown(reels, shown = outcome);
        // At rest a column keeps four pictures, the three visible ones and one more. Without this
        // cut it would grow with each spin.
        EXPECT_THAT(columnLengths(reels), Each(4));
    }
    EXPECT_EQ(platform.pictureLoads(), loads);
}

TEST_F(ReelsTest, AReelGathersSpeedAndBouncesAtItsRest) {
    ReelHandlerMath reels = makeReels();
    reels.spinReels(plain);
    const Reel& reel = reels.getReels().front();
    // The way covered in one frame, taken from how much the way to rest has shrunk.
    const auto nextStep = [&] {
        const float before = reel.wayToRest();
        platform.advanceFrames();
        return before - reel.wayToRest();
    };
    EXPECT_NEAR(nextStep(), FRAME * 0.4332, 0.01);
    platform.advanceFrames(28);
    // This is the 30th frame: one measured, 28 skipped, one measured. The step has grown from
    // about 7.2 to 34.3 units.
    EXPECT_NEAR(nextStep(), FRAME * 2.0580, 0.01);

    platform.advanceUntil([&] { return reel.wayToRest() < 20; });
    platform.advanceFrames();
    // A negative way means that the reel has run past its rest, here by about 25.9 units in the
    // frame after it came within 20.
    EXPECT_NEAR(-reel.wayToRest(), FRAME * 1.5534, 0.01);
    std::string sides = "v";
    for (int frame = 2; frame <= 15; ++frame) {
        platform.advanceFrames();
        sides += reel.wayToRest() < 0 ? 'v' : '^';
    }
    // One sign a frame, v beyond the rest and ^ before it: four frames beyond, five before, five
    // beyond, and then before again. The first v is the frame checked above.
    EXPECT_EQ(sides, "vvvv^^^^^vvvvv^");
}

TEST_F(ReelsTest, TurboHasNoFillersNoAnticipationAndNoQuickStop) {
    options.turbo = true;
    ReelHandlerMath reels = makeReels({.numberOfScatter = 3});
    reels.spinReels(twoScatters);
    reels.quickStop();
    // Eight are the four pictures of the old window and the four of the new, with nothing between.
    EXPECT_THAT(columnLengths(reels), Each(8));
    // 49 frames and 200 ms, about 1017 ms, although a quick stop was asked for and two scatters
    // would otherwise make the last reels run longer.
    EXPECT_THAT(spinTime(), lasts(49 * 1000.0 / 60 + 200));
    EXPECT_EQ(platform.audio().timesPlayed("BurnDown"), 0);
}

TEST_F(ReelsTest, AQuickStopAtAnyMomentEndsOnTheSameSymbolsAndIsReportedOnce) {
    ReelHandlerMath reels = makeReels({.numberOfScatter = 3});
    // Quick stops after 0, 7, 14 and so on up to 245 frames, to meet the reels at many points of a
    // spin.
    for (int frames = 0; frames < 250; frames += 7) {
        SCOPED_TRACE(frames);
        reels.spinReels(twoScatters);
        platform.advanceFrames(frames);
        const auto shown = inSight("Chezzaro");
        reels.quickStop();
        // The second call must change nothing; a single report is expected below.
        reels.quickStop();
        // Compares the very nodes in sight before and after the stop, so pictures may be left out
        // of a column only where nobody sees them.
        EXPECT_THAT(inSight("Chezzaro"), testing::UnorderedElementsAreArray(shown)) << "nothing may jump";
        for (const Reel& reel : reels.getReels()) {
            // At most 4.5 symbols, 567 units, are left to run, which has to fit into the 1200 ms
            // below.
            EXPECT_LE(reel.wayToRest(), 4.5 * SYMBOL_HEIGHT);
        }
        platform.advance(1200ms);
        EXPECT_EQ(reelsMessages.take().size(), 1);
        expectShown(reels, twoScatters);
    }
}

TEST_F(ReelsTest, LongFramesTearNoGapIntoAReel) {
    ReelHandlerMath reels = makeReels();
    reels.spinReels(plain);
    for (int frame = 0; frame < 40; ++frame) {
        platform.stall(300ms);
        for (const ReelCell cell : window.cells()) {
            // Looks one unit inside the corner of each cell, close to the seam between pictures,
            // where the centre would miss a narrow gap.
            ASSERT_NE(pictureAt(reels, window.at(cell).topLeft() + Vec2{1, 1}), "") << "frame " << frame;
        }
    }
    EXPECT_EQ(reelsMessages.take().size(), 1);
    expectShown(reels, plain);
}

TEST_F(ReelsTest, NothingOfASpinningColumnIsOnTheOtherPages) {
    ReelHandlerMath reels = makeReels({.numberOfScatter = 3});
    reels.spinReels(twoScatters);
    for (const float offset : {600.0F, 1200.0F}) {
        // The longest column here holds 21 pictures, some 2600 units, far more than one page, so
        // it would show on the neighbouring pages if it were not clipped or hidden there.
        pages.getDG()->setY(offset);
        EXPECT_THAT(inSight("GFX_reel"), IsEmpty());
    }
}

TEST_F(ReelsTest, TheReelsBehindANearBonusRunLonger) {
    SymbolEntry leftHalf = symbol('c');
    leftHalf.bonusL = true;
    Finals halfAPair;
    for (ReelColumn column : plain.columns()) {
        // Only the first reel, when no reel has been added yet, gets the half at its bottom. The
        // finals keep a pointer to the local entry, which must therefore outlive them.
        column.visible[2] = halfAPair.numberOfReels() == 0 ? &leftHalf : column.visible[2];
        halfAPair.addReel(column);
    }

    struct Case {
        Anticipation anticipation;
        Finals finals;
        std::vector<std::size_t> lengths;
    };
    const Anticipation threeScatters{.numberOfScatter = 3};
    const Anticipation bothWays{.numberOfScatter = 3, .isRLGame = true};
    // The four old and four new pictures plus one filler on reel 1, two on reel 2, up to five on
    // reel 5.
    const std::vector<std::size_t> usual{9, 10, 11, 12, 13};
    // Each reel after the second scatter gets four more pictures than the one before it: with
    // scatters on reels 1 and 3, reel 4 goes from 12 to 16 and reel 5 from 13 to 21. Two scatters
    // on reel 2 already lengthen reels 3 to 5. A second scatter on reel 5 has no reel behind it
    // and changes nothing. Under bothWays scatters do not count, but the half on reel 1 adds three
    // pictures to reel 5.
    const std::vector<Case> cases{
        {threeScatters, twoScatters, {9, 10, 11, 16, 21}},
        {threeScatters, finalsOf({"7mg", "sls", "gpo", "c7l", "mco"}), {9, 10, 15, 20, 25}},
        {threeScatters, finalsOf({"smg", "olc", "gpo", "c7l", "sco"}), usual},
        {{}, twoScatters, usual},
        {bothWays, twoScatters, usual},
        {bothWays, halfAPair, {9, 10, 11, 12, 16}},
    };
    for (const Case& one : cases) {
        ReelHandlerMath reels = makeReels(one.anticipation);
        reels.spinReels(one.finals);
        EXPECT_EQ(columnLengths(reels), one.lengths);
    }
}

TEST_F(ReelsTest, EachReelStopsWithItsSoundAndTheAnticipationTakesOverFromTheSpin) {
    using testing::HasSubstr;
    ReelHandlerMath reels = makeReels({.numberOfScatter = 3});
    reels.spinReels(twoScatters);
    platform.advanceUntil([&] { return platform.audio().isPlaying("BurnDown"); });
    // Gives the spin sound 150 ms to end after the anticipation has begun; the anticipation itself
    // must have ended when the spin is complete.
    platform.advance(150ms);
    EXPECT_FALSE(platform.audio().isPlaying("reelspin_new"));
    spinTime();
    EXPECT_FALSE(platform.audio().isPlaying("BurnDown"));
    EXPECT_EQ(platform.audio().plays().front().loops, LOOP_FOREVER);
    // Reels 1 and 3 stop with the scatter sound, the others with the dice. The anticipation starts
    // between the third and the fourth stop.
    EXPECT_THAT(
        platform.audio().playedNames(),
        ElementsAre(HasSubstr("reelspin_new"), HasSubstr("stopscatter"), HasSubstr("dice"),
                    HasSubstr("stopscatter"), HasSubstr("BurnDown"), HasSubstr("dice"), HasSubstr("dice")));

    // Set on the same reels that were just heard, so the option has to be looked up when a sound
    // is due and not once when they are built.
    options.sound = false;
    platform.audio().forgetPlays();
    reels.spinReels(twoScatters);
    spinTime();
    EXPECT_THAT(platform.audio().plays(), IsEmpty());
}

TEST_F(ReelsTest, ReelsThatStopTogetherAreHeardAsOneStop) {
    struct Case {
        const char* name;
        bool turbo;
        std::optional<int> quickStopFrame;
        testing::Matcher<std::size_t> stopsHeard;
    };
    const std::vector<Case> cases{
        {"own rhythm", false, std::nullopt, 5},
        {"quick stop", false, 10, 1},
        // The locked reels stop in their own time and the rest as one, which a locked reel may join.
        {"quick stop with the first reels locked", false, 50, testing::Le(4U)},
        {"turbo", true, std::nullopt, 1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Set before the reels are built, so each case runs with its own option from the start.
        options.turbo = one.turbo;
        ReelHandlerMath reels = makeReels();
        platform.audio().forgetPlays();
        reels.spinReels(plain);
        if (one.quickStopFrame) {
            platform.advanceFrames(*one.quickStopFrame);
            reels.quickStop();
        }
        spinTime();
        std::vector<Millis> starts;
        for (const HeadlessAudio::Play& play : platform.audio().plays()) {
            // The plain outcome has no scatter, so all its stops use this one sound and counting
            // it counts the stops.
            if (play.name.find("dice") != std::string::npos) {
                starts.push_back(play.start);
            }
        }
        EXPECT_THAT(starts.size(), one.stopsHeard);
        for (std::size_t next = 1; next < starts.size(); ++next) {
            EXPECT_GE(starts[next] - starts[next - 1], 50ms) << "two stops so close are a flam";
        }
    }
}

TEST_F(ReelsTest, AThreeReelMachineHasNoneOfTheTitlesOwnStopSounds) {
    SymbolsChezzaro threeReels;
    threeReels.geometry.numberOfReels = 3;
    BuiltContent{bakedContent()}(threeReels);
    ReelSounds sounds(threeReels, res, options);
    // Two stops, one of them with a scatter, make a single sound, and that is the common one.
    sounds.playReelStop(twoScatters.column(1));
    sounds.playReelStop(plain.column(1));
    EXPECT_THAT(platform.audio().playedNames(), ElementsAre(testing::HasSubstr("reelstop1")));
}

TEST_F(ReelsTest, AFeatureSpinPlaysOneOfTheTitlesOwnSoundsOnce) {
    const TitleRules featureTitle = titleData("tarnekh").makeRules();
    ReelSounds sounds(*featureTitle.symbols, res, options);
    sounds.startSpin(SpinKind::Feature);
    ASSERT_THAT(platform.audio().playedNames(), ElementsAre(testing::StartsWith("Tarnekh")));
    // Zero repeats, unlike the spin sound of a normal spin, which loops until it is stopped.
    EXPECT_EQ(platform.audio().plays().front().loops, 0);
}

}  // namespace
}  // namespace quenzy::test
