/*
 * Runs the bonus screen as a chain of timed steps, each started when the one before ends. A first
 * award fades the screen in, reports it open, waits for the award, turns the cylinder, shows the
 * frame, fades out and ends with the popup. A retrigger reports open at once and goes straight to
 * the popup. Both paths finish in close, which reports the game over.
 */
#include "Titles/Ostrevin/OstrevinBonusGame.hpp"

#include <array>

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Util/Animations.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

constexpr Millis SCREEN_FADE = 500ms;
/// Between the award and the first turn of the cylinder.
constexpr Millis AWARD_PAUSE = 1000ms;
constexpr Millis TURNING_TIME = 4000ms;
constexpr int TURNS = 3;
constexpr int CELLS = 36;
constexpr Millis FRAME_FADE = 250ms;
/// How long the frame shows the feature symbol before the screen goes.
constexpr Millis SHOWING_TIME = 3000ms;
constexpr Millis POPUP_FADE = 500ms;
constexpr Millis POPUP_TIME = 3000ms;

constexpr Vec2 BACK_TOP{400, 100};
constexpr Vec2 CYLINDER_TOP{398, 175};
constexpr Vec2 FRAME_TOP{400, 220};
constexpr Vec2 POPUP_CENTRE{400, 300};
constexpr Vec2 POPUP_TEXT_CENTRE{400, 310};
constexpr float POPUP_TEXT_IPHONE_SHIFT = 6;
constexpr TextStyle POPUP_STYLE{.font = Font::Corvanne, .size = 80, .color = {167, 0, 27}};

/// By symbol, from ten to the lady: the nine sit four cells apart, in the order of the cylinder.
constexpr std::array<int, 9> STOP_CELLS{1, 9, 25, 13, 5, 29, 21, 17, 33};

}  // namespace

OstrevinBonusGame::OstrevinBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView)
    : symbols_(symbols),
      media_(symbols.bonusGame),
      featureMedia_(symbols.featureGame),
      scrollView_(scrollView) {}

// Symbols count from 1, so symbol 1 stops at cell 1 and symbol 3 at cell 25.
int OstrevinBonusGame::stopCell(int symbol) {
    return numbered(STOP_CELLS, symbol);
}

void OstrevinBonusGame::start() {
    // Must come before the screen opens, since picture() reads through files_, which is empty
    // until now and again after close.
    files_.emplace(symbols_);
    rotateSound_ = files_->keepSound(media_.audio("bonusRotate"));
    stopSound_ = files_->keepSound(media_.audio("bonusRotateStop"));
    popupSound_ = files_->keepSound(featureMedia_.audio("audioShowTenFeatureGames"));
    if (isRetrigger()) {
        reportOpened();
    } else {
        openScreen();
    }
}

void OstrevinBonusGame::showBonusWin(const BonusResult& award) {
    // Only a first award carries a symbol; a retrigger's has none and so skips the cylinder, which
    // was never built for it.
    if (award.featureSymbol) {
        scope_.after(AWARD_PAUSE, [this, symbol = *award.featureSymbol] { spinZylinder(symbol); });
    } else {
        showFeatureWinFrame();
    }
}

void OstrevinBonusGame::openScreen() {
    bonusGameDG_ = std::make_shared<Group>();
    bonusGameDG_->setAlpha(0);
    zylinderDG_ = bonusGameDG_->make<Group>();
    zylinderDG_->make<Image>(picture("zylinderBack"))->place(Anchor::TOP_CENTRE, BACK_TOP);
    const SpriteDescriptor& sheet = media_.sprite("zylinderSpin");
    newAnimation(sheet, {.sequenceName = "zylinder", .baseDir = folderOf(symbols_), .dg = zylinderDG_.get()})
        ->place(Anchor::TOP_CENTRE, CYLINDER_TOP);
    scrollView_.add(bonusGameDG_, Layer::bonusGame);
    // The title fetches the award on this report, so it goes out only once the screen is fully
    // visible.
    scope_.tween(bonusGameDG_, {.alpha = 1}, SCREEN_FADE).then([] { reportOpened(); });
}

void OstrevinBonusGame::spinZylinder(int symbol) {
    // A copy, so the shared sheet in the media group keeps its own sequence.
    SpriteDescriptor spin = media_.sprite("zylinderSpin");
    spin.sequence.clear();
    for (int turn = 0; turn < TURNS; ++turn) {
        for (int cell = 1; cell <= CELLS; ++cell) {
            spin.sequence.push_back(cell);
        }
    }
    // The last cell pushed is the one left in the frame. For symbol 3 the sequence has 3 x 36 + 25
    // = 133 cells.
    for (int cell = 1; cell <= stopCell(symbol); ++cell) {
        spin.sequence.push_back(cell);
    }
    spin.duration = static_cast<int>(TURNING_TIME.count());
    spin.loop = 1;
    turning_ = newAnimation(
        spin, {.sequenceName = "zylinder", .baseDir = folderOf(symbols_), .dg = zylinderDG_.get()});
    turning_->place(Anchor::TOP_CENTRE, CYLINDER_TOP);
    // Registered before play, so that the end of the turn cannot be missed; the handle lets
    // deleteDG cancel it.
    turned_ = turning_->onEnded(scope_.bind([this] { stopZylinder(); }));
    AudioManager::play(rotateSound_);
    turning_->play();
}

void OstrevinBonusGame::stopZylinder() {
    const auto frame = zylinderDG_->make<Image>(picture("bonusFrame"));
    frame->place(Anchor::TOP_CENTRE, FRAME_TOP);
    frame->setAlpha(0);
    scope_.tween(frame, {.alpha = 1}, FRAME_FADE);
    AudioManager::play(stopSound_);
    scope_.wait(SHOWING_TIME).then([this] {
        scope_.tween(zylinderDG_, {.alpha = 0}, SCREEN_FADE);
        // Both fades last equally long, and the popup hangs on this one, so it appears after the
        // screen has gone.
        scope_.tween(bonusGameDG_, {.alpha = 0}, SCREEN_FADE).then([this] { showFeatureWinFrame(); });
    });
}

void OstrevinBonusGame::showFeatureWinFrame() {
    const float shift = Device::getInstance().facts().isIphoneOs() ? POPUP_TEXT_IPHONE_SHIFT : 0;
    // Hung on the stage root and not on the bonus group, which has faded to nothing by now or, on
    // a retrigger, does not exist.
    popup_ = Owned<Node>(Stage::root()->make<Image>((*files_)[featureMedia_.image("featureFrame")]));
    popup_->place(Anchor::CENTRE, POPUP_CENTRE);
    popup_->setAlpha(0);
    popupText_ = Stage::root()->make<Text>(std::to_string(GAMES_WON), POPUP_STYLE);
    popupText_->place(Anchor::CENTRE, POPUP_TEXT_CENTRE + Vec2{0, shift});
    popupText_->setAlpha(0);

    AudioManager::play(popupSound_);
    scope_.tween(popupText_.shared(), {.alpha = 1}, POPUP_FADE);
    // The picture's tween carries the timing for the text too: 500 ms in, 3000 ms standing, 500 ms
    // out, then close.
    scope_.tween(popup_.shared(), {.alpha = 1}, POPUP_FADE).wait(POPUP_TIME).then([this] {
        scope_.tween(popupText_.shared(), {.alpha = 0}, POPUP_FADE);
        scope_.tween(popup_.shared(), {.alpha = 0}, POPUP_FADE).then([this] { close(); });
    });
}

void OstrevinBonusGame::close() {
    popup_.reset();
    popupText_.reset();
    files_.reset();
    // Comes last, so that whoever hears the report finds popup and files already released. The
    // screen's groups stay until deleteDG.
    reportOver();
}

void OstrevinBonusGame::deleteDG() {
    // Cancelled before the sprite goes, so that its end can no longer call stopZylinder.
    turned_.cancel();
    turning_.reset();
    zylinderDG_.reset();
    bonusGameDG_.reset();
}

}  // namespace quenzy
