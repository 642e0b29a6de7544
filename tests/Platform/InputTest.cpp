/*
 * Plays touches, mouse events and keys into a headless platform and checks which listeners hear
 * them, and in what order. Callbacks append short strings to one shared list, so a single
 * comparison states both what was heard and what was not. Three tests give positions on the stage;
 * the last sends raw SDL events through a translator that turns window pixels into stage points.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Core/Notices.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Sdl/InputTranslator.hpp"
#include "Platform/Ui/Button.hpp"
#include "Platform/Ui/TableView.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    /// Notes "<name><phase>", the phases counted from 0.
    std::function<bool(const Touch&)> listener(std::string name, bool takes) {
        // The closure outlives this call, so it copies the name and the answer and reaches the
        // list through the fixture.
        return [=, this](const Touch& touch) {
            heard.push_back(name + std::to_string(static_cast<int>(touch.phase)));
            return takes;
        };
    }

    std::shared_ptr<Rectangle> addBox(const Rect& area, const std::string& name, bool takes) {
        auto box = Stage::root()->make<Rectangle>(area);
        scope.onTouch(*box, listener(name, takes));
        return box;
    }

    // Members are destroyed in reverse: the scope goes first, then the list its listeners write
    // to, then the platform.
    Headless platform;
    std::vector<std::string> heard;
    Scope scope;
};

TEST_F(InputTest, ATouchSinksUntilItIsTakenAndThenStaysWithItsTaker) {
    scope.onFreeTouch(listener("free", true));
    addBox({0, 0, 100, 100}, "low", true);
    addBox({0, 0, 100, 100}, "high", false);
    addBox({0, 0, 100, 100}, "hidden", true)->setVisible(false);
    const auto ghost = addBox({200, 0, 100, 100}, "ghost", true);
    // At alpha 0 the box takes touches because it is made hit-testable as well; the invisible box
    // above gets none.
    ghost->setAlpha(0);
    ghost->setHitTestable(true);

    platform.press({50, 50}, 1);
    platform.press({250, 50}, 2);
    platform.press({500, 500}, 3);
    // Touch 1 ends over the ghost, yet "low" hears it because it took the press; "high" refused
    // and hears no more.
    platform.release({250, 50}, 1);
    // Touches 2 and 3 are still down, so suspending ends them with phase 3 instead of the 2 of a
    // release.
    platform.suspend();
    EXPECT_THAT(heard, ElementsAre("high0", "low0", "ghost0", "free0", "low2", "ghost3", "free3"));
}

TEST_F(InputTest, AButtonClicksOnlyInsideAndADragIsNoTap) {
    const auto box = Stage::root()->make<Rectangle>(Rect{0, 0, 100, 100});
    addButton(scope, *box, {.onClick = [this] { heard.emplace_back("click"); }});
    scope.onTap(*box, [this](const Tap&) { return !heard.emplace_back("tap").empty(); });

    platform.press({50, 50});
    EXPECT_EQ(box->alpha(), PRESSED_ALPHA);
    platform.release({150, 50});
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_THAT(heard, IsEmpty());
    // The drag ends inside the box, so the button clicks, but it has moved too far to count as a
    // tap.
    platform.drag({10, 10}, {90, 90});
    platform.tap(*box);
    EXPECT_THAT(heard, ElementsAre("click", "click", "tap"));
}

TEST_F(InputTest, ATableTellsAReleasedRowButNotOneThatWasDragged) {
    const auto table =
        Stage::root()->make<TableView>(TableView::Options{.area = {0, 0, 100, 100},
                                                          .rowHeight = 50,
                                                          .onRowRender = [](int, Group&) {},
                                                          .onRowTouch =
                                                              [this](int row, TableView::RowPhase phase) {
                                                                  if (phase == TableView::RowPhase::release) {
                                                                      heard.push_back(std::to_string(row));
                                                                  }
                                                              }});
    for (int row = 0; row < 3; ++row) {
        table->insertRow(WHITE);
    }
    // Rows count from 1, so y 75 is in row 2; y 125 lies below the table and reports nothing.
    platform.tap({50, 75});
    platform.tap({50, 125});
    // Three rows of 50 in a height of 100 leave 50 to scroll, so y 75 then falls at 125, in row 3.
    platform.drag({50, 90}, {50, 0});
    platform.tap({50, 75});
    EXPECT_THAT(heard, ElementsAre("2", "3"));
}

TEST_F(InputTest, TheDesktopStandsInForATouchScreen) {
    scope.onFreeTouch([this](const Touch& touch) {
        return !heard.emplace_back(fmt::format("{},{}", touch.position.x, touch.position.y)).empty();
    });
    scope.onKey([this](Key key) { return !heard.emplace_back(key == Key::back ? "back" : "other").empty(); });
    scope.listen<DeviceShaken>([this] { heard.emplace_back("shake"); });
    InputTranslator translator;
    // Half size, between bars of 100 pixels.
    const auto send = [&](const SDL_Event& event) { translator.translate(event, {600, 300}); };

    // Pixel (150, 50) becomes ((150 - 100) * 2, 50 * 2) = (100, 100). Motion without a button is
    // not heard.
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 150, .y = 50}});
    // With Control held, a click adds a second touch mirrored through the middle of the 800 by 600
    // stage: (700, 500). SDL keeps this state globally, so it is reset afterwards.
    SDL_SetModState(KMOD_LCTRL);
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 50}});
    SDL_SetModState(KMOD_NONE);
    // The second round sends held-down repeats, which must add neither another "back" nor another
    // "shake".
    for (const Uint8 repeat : {Uint8{0}, Uint8{1}}) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_SPACE}}});
    }
    EXPECT_THAT(heard, ElementsAre("100,100", "700,500", "back", "shake"));
}

}  // namespace
}  // namespace quenzy::test
