/*
 * Opens, plays and closes the gamble screen on a simulated platform and checks the messages,
 * pictures, sounds and timing that result. The inbox also serves as the clock: waiting for a
 * message moves the test on to the moment it arrives. A card keeps a fixed order of calls: choose
 * a colour, show a won or lost card, wait until it has turned, replace it and wait for the next
 * one.
 */
#include <set>

#include "Engine/DoubleUp/DoubleUp.hpp"
#include "Engine/TitlePageFixture.hpp"

namespace quenzy::test {
namespace {

using enum DoubleUpMessage::Id;
using testing::ElementsAre;
using testing::IsEmpty;

class DoubleUpTest : public TitlePageFixture {
protected:
    DoubleUpTest() { pages.verticalScroll().add(screen.getDG(), Layer::doubleUp); }

    void open() {
        screen.open();
        messages.timeUntil(newCard);
        messages.take();
    }

    /// Picks a colour, turns the card and answers its face. The next card then lies ready.
    std::string play(const std::string& colourButton, bool wins) {
        // The colour has to be chosen before the card is shown, since the face is settled by then
        // and a later press no longer changes it.
        platform.tapPicture(colourButton);
        wins ? screen.showWinCard() : screen.showLooseCard();
        messages.timeUntil(cardTurned);
        // Read while the face is up: once the next card lies ready, no ace is in sight.
        std::string face = inSight("ace").at(0)->name();
        screen.replaceCard();
        messages.timeUntil(newCard);
        return face;
    }

    /// From the left.
    static std::vector<std::string> history() {
        // Sorts the cards by x, whatever order they are found in. Two cards on one spot would
        // share an entry and leave the list short.
        std::map<float, std::string> byPlace;
        for (const auto& card : inSight("DoubleUp_Media_GFX_sym")) {
            byPlace[card->stageBounds().x] = card->name();
        }
        std::vector<std::string> names;
        for (const auto& [x, name] : byPlace) {
            // The size before the push is the card's index, so five cards are expected at 180,
            // 274, 368, 462 and 556.
            EXPECT_NEAR(x, 180 + 94 * static_cast<double>(names.size()), 0.01);
            names.push_back(name);
        }
        return names;
    }

    /// The sides of the page on which a glow is more than half lit.
    static std::string litSide() {
        std::string sides;
        for (const auto& glow : inSight("buttonglow")) {
            // Adds up both sides, so a result of one colour also proves that the other glow is
            // dark; two lit glows would give both words.
            sides += glow->alpha() < 0.5F ? "" : glow->x() < 400 ? "black" : "red";
        }
        return sides;
    }

    const decltype(res.doubleUp)& files = res.doubleUp;
    DoubleUp screen{res, options};
    Inbox<DoubleUpMessage> messages{platform};
};

TEST_F(DoubleUpTest, ReportsTheEndOfEachStepAndLeavesNothingBehind) {
    // Taken after the screen is built and before it opens: equal counts at the end mean that no
    // timer is left running and that the gamble loaded no further picture.
    const std::size_t timers = Timeline::getInstance().activeCount();
    const int loads = platform.pictureLoads();
    screen.open();
    EXPECT_THAT(messages.timeUntil(doubleUpOpened), lasts(500));
    EXPECT_THAT(messages.timeUntil(newCard), lasts(300));
    EXPECT_TRUE(platform.audio().isPlaying("ambient"));

    screen.showWinCard();
    EXPECT_THAT(messages.timeUntil(cardTurned), lasts(600));
    EXPECT_FALSE(platform.showsPicture(files.backCard));
    screen.replaceCard();
    EXPECT_THAT(messages.timeUntil(newCard), lasts(1300));
    EXPECT_TRUE(platform.showsPicture(files.backCard));
    EXPECT_THAT(inSight("ace"), IsEmpty());

    screen.close();
    EXPECT_THAT(messages.timeUntil(doubleUpClosed), lasts(1300));
    EXPECT_THAT(inSight("DoubleUp"), IsEmpty());
    EXPECT_FALSE(platform.audio().isPlaying("ambient"));
    EXPECT_EQ(Timeline::getInstance().activeCount(), timers);
    EXPECT_EQ(platform.pictureLoads(), loads);
}

TEST_F(DoubleUpTest, AWonCardIsAnAceOfTheChosenColourAndALostOneOfTheOther) {
    const std::set<std::string> blackAces{files.spadesAce, files.clubsAce};
    const std::set<std::string> redAces{files.heartsAce, files.diamondsAce};
    open();
    for (const bool wins : {true, false}) {
        for (const std::string& button : {files.black, files.red}) {
            std::set<std::string> faces;
            for (int card = 0; card < 12; ++card) {
                faces.insert(play(button, wins));
            }
            // Black and won gives a black ace, and so does red and lost: there both sides of the
            // second comparison are false and therefore equal.
            EXPECT_EQ(faces, (button == files.black) == wins ? blackAces : redAces);
        }
        EXPECT_EQ(platform.audio().timesPlayed(wins ? res.audioPathDoubleUp.win : res.audioPathDoubleUp.lost),
                  24);
    }
}

TEST_F(DoubleUpTest, AColourPressedWhileTheCardTurnsDoesNotChangeItsFace) {
    open();
    platform.tapPicture(files.red);
    screen.showWinCard();
    platform.advance(100ms);
    platform.tapPicture(files.black);
    messages.timeUntil(cardTurned);
    EXPECT_EQ(inSight("redace").size(), 1);
}

TEST_F(DoubleUpTest, TheHistoryHoldsTheLastFiveCardsAcrossGambles) {
    const std::map<std::string, std::string> smallOf{{files.spadesAce, files.symSpadesAce},
                                                     {files.clubsAce, files.symClubsAce},
                                                     {files.heartsAce, files.symHeartsAce},
                                                     {files.diamondsAce, files.symDiamondsAce}};
    std::vector<std::string> expected(5, files.back);
    open();
    for (int card = 0; card < 6; ++card) {
        // The newest card enters on the left and the oldest drops off on the right, so the sixth
        // card pushes out the first.
        expected.insert(expected.begin(), smallOf.at(play(files.red, card % 2 == 0)));
        expected.pop_back();
        EXPECT_EQ(history(), expected);
    }
    screen.close();
    messages.timeUntil(doubleUpClosed);
    open();
    EXPECT_EQ(history(), expected);
}

TEST_F(DoubleUpTest, OnlyAReleaseOnAControlCountsAndThePageBeneathStaysPut) {
    open();
    for (const auto& control : {files.buttonTakeAll, files.buttonTakeHalf, files.black, files.red}) {
        const auto button = platform.findPicture(control);
        // Released away from the control, so this press must report nothing and leave the button
        // fully opaque; the tap after it gives the one message.
        platform.drag(button->stageBounds().centre(), {400, 100});
        EXPECT_EQ(button->alpha(), 1);
        platform.tap(*button);
    }
    EXPECT_THAT(messages.take(), ElementsAre(takeAll, takeHalf, black, red));

    platform.drag({400, 20}, {400, 500});
    EXPECT_EQ(pages.getDG()->y(), 0);
}

TEST_F(DoubleUpTest, TheGlowsTakeTurnsUntilAColourIsChosen) {
    open();
    platform.advance(300ms);
    EXPECT_EQ(litSide(), "black");
    platform.advance(500ms);
    EXPECT_EQ(litSide(), "red");

    platform.tapPicture(files.black);
    // The light changed sides within 500ms above, so without the choice one of these beats would
    // find red lit.
    for (int beat = 0; beat < 3; ++beat) {
        platform.advance(500ms);
        EXPECT_EQ(litSide(), "black");
    }
}

TEST_F(DoubleUpTest, TheNextWinZoomsInOverTheOldOneAndFitsItsPlate) {
    open();
    screen.setNextWin(Credits{100});
    screen.setNextWinAnimated(Credits{20'000'000'000});
    EXPECT_THAT(platform.texts(), ElementsAre("100", "20000000000"));
    platform.advance(200ms);
    ASSERT_THAT(platform.texts(), ElementsAre("20000000000"));
    EXPECT_LT(platform.findText("20000000000")->width(), platform.findPicture(files.buttonNextWin)->width());
}

}  // namespace
}  // namespace quenzy::test
