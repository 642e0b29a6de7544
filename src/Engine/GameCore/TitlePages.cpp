/*
 * Builds a title's pages as one column, with the game at the top height 0, the win table one page
 * above it and the rules two above, and slides the column on and off the stage. The constructor's
 * order matters: the artwork goes into the group first, then the scroller is expanded, and
 * `slideIn` reads the resulting scale. Both slides run in one scope, so that leaving can cancel an
 * entry.
 */
#include "Engine/GameCore/TitlePages.hpp"

#include <array>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr float OFF_STAGE_X = 1000;
constexpr Millis ENTRY_DELAY = 1000ms;
constexpr Millis SLIDE_TIME = 1000ms;

/// They hide what lies outside the column of pages while it is dragged or zoomed.
constexpr std::array<Rect, 4> MASKS{{
    {0, 600, 800, 100},
    {0, -1300, 800, 100},
    {-100, -1200, 100, 1800},
    {800, -1200, 100, 1800},
}};

}  // namespace

TitlePages::TitlePages(const SymbolSet& symbols, const Rect& barGround) {
    addMasks();
    addArtwork(symbols, barGround);
    verticalScroll_.setTopBottom(2 * BACKGROUND_HEIGHT, -BACKGROUND_HEIGHT);
    verticalScroll_.add(backgroundDG_, Layer::background);
    verticalScroll_.expandToFullScreen();
    slideIn();
}

Sequence TitlePages::slideOut() {
    // The entry takes two seconds with its delay; left running, it would pull position and alpha
    // against this exit.
    scope_.cancelAll();
    return scope_.tween(getDG(), {.x = OFF_STAGE_X, .alpha = 0}, SLIDE_TIME, Easing::InOutExpo);
}

void TitlePages::addMasks() const {
    // The masks frame a column 800 wide that runs from -1200 to 600.
    for (const Rect& mask : MASKS) {
        backgroundDG_->make<Rectangle>(mask, BLACK);
    }
}

void TitlePages::addArtwork(const SymbolSet& symbols, const Rect& barGround) {
    const auto picture = [&](std::string_view key, Vec2 topLeft) {
        return MemoryManager::newImage(*backgroundDG_, {symbols.gameGraphics.image(key), folderOf(symbols)},
                                       topLeft);
    };
    picture("background", {0, 0});
    // Made between background and slots, so that effects show over the one and behind the other.
    effectsDG_ = backgroundDG_->make<Group>();
    for (const int x : symbols.geometry.slotX) {
        picture("slot", {static_cast<float>(x), static_cast<float>(symbols.geometry.slotY)});
    }
    backgroundDG_->make<Rectangle>(barGround, BLACK);
    picture("winTable", {0, -BACKGROUND_HEIGHT});
    gameRules_ = picture("gameRules", {0, -2 * BACKGROUND_HEIGHT});
    // The rules page stays hidden until `setRulesVisible` shows it.
    setRulesVisible(false);
}

void TitlePages::slideIn() {
    // Half of what the scaled page has beyond the stage's width: at a width of 800 and a factor of
    // 1.1 that is 40, so the page comes to rest at x -40, centred.
    const float overhang = (Stage::WIDTH * verticalScroll_.getScaleFactorX() - Stage::WIDTH) / 2;
    Stage::root()->add(getDG());
    // Moved aside in the call that adds it, so that the page is not seen in place during the
    // delay.
    getDG()->setX(OFF_STAGE_X);
    scope_.wait(ENTRY_DELAY).tween(getDG(), {.x = -overhang, .alpha = 1}, SLIDE_TIME, Easing::InOutExpo);
}

}  // namespace quenzy
