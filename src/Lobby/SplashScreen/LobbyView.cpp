/*
 * Builds the lobby's scene under one group and moves that group on and off the stage. The group
 * starts out parked to the left, and the buttons, tiles, bar, balance and collect button are its
 * children, so they travel with it. It comes in by `slideIn`, or by `fadeIn` under a black
 * curtain, and `slideOut` parks it again. These methods return their sequence, to which the caller
 * can add steps.
 */
#include "Lobby/SplashScreen/LobbyView.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Device.hpp"

namespace quenzy {
namespace {

constexpr Vec2 COLUMN_CORNER{18, 216};
constexpr Vec2 COLUMN_STEP{40, 70};
/// Where the bar's picture turns opaque.
constexpr float BAR_TOP = 528;

constexpr float PARKED_X = -2 * Stage::WIDTH;
constexpr Millis SLIDE_TIME = 1000ms;
constexpr Millis DARKEN_TIME = 500ms;
constexpr Millis CLEAR_TIME = 300ms;

std::shared_ptr<Group> makeBackdrop(const GameCoreFiles& gameCoreRes) {
    auto group = Stage::root()->make<Group>();
    group->make<Image>(gameCoreRes.splashScreen.background);
    group->setXScale(Stage::stretchFactor());
    group->setX(PARKED_X);
    return group;
}

LobbyView::Buttons makeButtons(Group& parent, const GameCoreFiles& gameCoreRes) {
    const auto inColumn = [&](const FileRef& file, float place) {
        // Place 0 lies at (18, 216), place 3 at (138, 426), and place -1 one step higher than the
        // first, at (-22, 146).
        return parent.make<Image>(file, COLUMN_CORNER + COLUMN_STEP * place);
    };
    const auto& files = gameCoreRes.splashScreen;
    LobbyView::Buttons buttons{.buyCredits = inColumn(files.buttonBuyCredits, 0),
                               .options = inColumn(files.buttonOptions, 1),
                               .locate = inColumn(files.buttonLocate, -1),
                               .tournament = inColumn(files.buttonTournament, 2),
                               .about = inColumn(files.buttonAbout, 3),
                               .exit = parent.make<Image>(gameCoreRes.ui.buttonExitApp)};
    // It stands above the first button, so hiding it leaves no gap in the column.
    buttons.locate->setVisible(false);
    buttons.exit->setVisible(!Device::getInstance().facts().isIphoneOs());
    return buttons;
}

/// Answers the part of the bar that hides the tiles beneath it.
std::shared_ptr<Node> makeBar(Group& parent, const GameCoreFiles& gameCoreRes) {
    parent.make<Image>(gameCoreRes.splashScreen.fadePatch)->place(Anchor::BOTTOM_LEFT, {0, Stage::HEIGHT});
    // Begins only where the picture is opaque, so that tiles seen through the fade above it can
    // still be touched.
    return parent.make<Rectangle>(Rect::between({0, BAR_TOP}, {Stage::WIDTH, Stage::HEIGHT}), TRANSPARENT);
}

}  // namespace

LobbyView::LobbyView(const GameCoreFiles& gameCoreRes)
    : group_(makeBackdrop(gameCoreRes)),
      buttons_(makeButtons(*group_, gameCoreRes)),
      gameList_(*group_, gameCoreRes),
      bar_(makeBar(*group_, gameCoreRes)),
      balance_(*group_),
      collectButton_(*group_, gameCoreRes) {
    // The rectangle is there for this alone: it keeps touches on the bar from the tiles that have
    // scrolled beneath it.
    scope_.blockInput(*bar_);
}

// Needs no lobby, so `LoadScreen` can call it ahead of the build. A picture added to the view
// belongs in this list too, to be decoded early like the others.
void LobbyView::prefetchPictures(const GameCoreFiles& gameCoreRes) {
    const auto& files = gameCoreRes.splashScreen;
    for (const std::string& file :
         {files.background, files.buttonBuyCredits, files.buttonOptions, files.buttonLocate,
          files.buttonTournament, files.buttonAbout, gameCoreRes.ui.buttonExitApp, files.fadePatch,
          files.buttonCollectRed, files.buttonCollectGreen}) {
        Textures::getInstance().prefetch(file);
    }
    GameList::prefetchPictures(gameCoreRes);
}

Sequence LobbyView::fadeIn() {
    group_->setX(Stage::screenOriginX());
    group_->setAlpha(0);
    curtain_ = Owned<Node>(Stage::root()->make<Rectangle>(Stage::screenArea(), BLACK));
    curtain_->setAlpha(0);
    scope_.blockInput(*curtain_);
    const Handle keyGuard = scope_.onKey([](Key key) { return !isVolumeKey(key); });
    // The curtain is fully black after 500 ms, and only then does the group turn visible, so the
    // change is not seen. The curtain is gone 300 ms later.
    return scope_.tween(curtain_, {.alpha = 1}, DARKEN_TIME, Easing::InExpo)
        .then([this] { group_->setAlpha(1); })
        .tween(curtain_, {.alpha = 0}, CLEAR_TIME)
        .then([this, keyGuard] {
            curtain_.reset();
            // The guard belongs to the scope and not to the curtain, so it has to be cancelled
            // separately.
            keyGuard.cancel();
        });
}

Sequence LobbyView::slideIn() {
    return slideTo(Stage::screenOriginX(), 1);
}

Sequence LobbyView::slideOut() {
    return slideTo(PARKED_X, 0);
}

Sequence LobbyView::slideTo(float x, float alpha) {
    // Stops a slide that is still running, so that a quick turn back does not leave two tweens
    // pulling at the same group.
    slide_.cancel();
    Sequence slide = scope_.tween(group_, {.x = x, .alpha = alpha}, SLIDE_TIME, Easing::InOutExpo);
    slide_ = slide;
    return slide;
}

}  // namespace quenzy
