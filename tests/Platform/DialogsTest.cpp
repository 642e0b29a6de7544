/*
 * Checks how alerts queue, how they report their end and how they and the activity indicator hold
 * input back. Each alert is tied to the scope of whoever asked, so cancelling that scope withdraws
 * both the alert on screen and those waiting. Answers are collected in order, as the button's
 * number counted from 1, or as nullopt when the alert was dismissed.
 */
#include <gmock/gmock.h>

#include "Platform/Scene/Rectangle.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

struct DialogsTest : testing::Test {
    Handle ask(const std::string& title, Scope& asker) {
        return dialogs.showAlert(
            {title, "Sure?", {"OK", "Cancel"}},
            asker.bind([this](std::optional<int> button) { answers.push_back(button); }));
    }

    Headless platform;
    Dialogs& dialogs = Dialogs::getInstance();
    std::vector<std::optional<int>> answers;
    Scope scope;
};

TEST_F(DialogsTest, AlertsComeOneAtATimeAndTellHowTheyEnded) {
    for (const char* title : {"First", "Second", "Third"}) {
        ask(title, scope);
    }
    // Only the first alert is on the stage; the other two wait without showing anything.
    EXPECT_THAT(platform.texts(), ElementsAre("First", "Sure?", "OK", "Cancel"));
    platform.answerAlert("Cancel");
    EXPECT_EQ(platform.alert()->title, "Second");
    platform.pressBack();
    platform.answerAlert("OK");

    // Cancel is the second button and gives 2, the back key gives nullopt, and OK gives 1.
    EXPECT_THAT(answers, ElementsAre(2, std::nullopt, 1));
    EXPECT_FALSE(platform.alert());
    // The closed alerts must not leave any textures behind.
    EXPECT_EQ(Textures::getInstance().bytesInUse(), 0U);
}

TEST_F(DialogsTest, AButtonReleasedOutsideDoesNotAnswer) {
    ask("Quit", scope);
    platform.drag(platform.findText("OK")->stageBounds().centre(), {5, 5});
    EXPECT_TRUE(platform.alert());
}

TEST_F(DialogsTest, AnAlertLeavesWithWhoeverAsked) {
    Scope gone;
    ask("Shown", gone);
    ask("Waiting", gone);
    // Cancelled through its handle while still waiting in the queue, so it must be skipped when
    // its turn comes.
    dialogs.showAlert({"Withdrawn", "", {"OK"}}).cancel();
    ask("Last", scope);
    gone.cancelAll();
    platform.advanceFrames();

    EXPECT_EQ(platform.alert()->title, "Last");
    EXPECT_TRUE(answers.empty());
}

TEST_F(DialogsTest, BothKindsHoldInputBackWhileFramesGoOn) {
    int inputs = 0;
    int frames = 0;
    const auto count = [&](auto) { return ++inputs > 0; };
    scope.onTap(*Stage::root()->make<Rectangle>(Stage::AREA), count);
    scope.onFreeTouch(count);
    scope.onKey(count);
    scope.listen<DeviceShaken>([&] { ++inputs; });
    scope.everyFrame([&] { ++frames; });
    // The back key comes after tap and shake because it dismisses an open alert. The first round
    // therefore meets the alert, and the second the activity indicator alone.
    const auto tryEverything = [&] {
        platform.tap({5, 5});
        platform.shake();
        platform.pressBack();
        platform.advanceFrames();
    };

    ask("Modal", scope);
    tryEverything();
    dialogs.setActivityIndicator(true);
    tryEverything();
    EXPECT_EQ(inputs, 0);
    // One frame for each round: animation and timers go on although input is held back.
    EXPECT_EQ(frames, 2);

    dialogs.setActivityIndicator(false);
    tryEverything();
    // A lower bound, since one gesture may reach a handler more than once.
    EXPECT_GE(inputs, 4);
}

TEST_F(DialogsTest, AnAlertCanBeAnsweredOverTheActivityIndicator) {
    ask("Purchase", scope);
    dialogs.setActivityIndicator(true);
    platform.answerAlert("OK");
    EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(DialogsTest, AWordyAlertKeepsItsButtonsOnTheScreen) {
    // The 3000 letters contain no space at which a line could break. The alert has to stay up
    // although the returned handle is dropped.
    dialogs.showAlert({"Error", std::string(3000, 'x'), {"Delete and exit", "Keep corrupted file and exit"}});
    platform.advance(1s);
    EXPECT_LT(platform.findText("Delete and exit")->stageBounds().bottom(), Stage::HEIGHT);
    EXPECT_GT(platform.findText("Error")->stageBounds().y, 0);
}

}  // namespace
}  // namespace quenzy::test
