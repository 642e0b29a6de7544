/*
 * Builds the waiting screen of a download and runs two independent loops on it, one for the tips
 * and one for the pyramid. The constructor lays out all nodes before it starts either loop; after
 * that the owner drives the window by counting files, showing an outcome and fading it out.
 * Listeners, timers and tweens hang on one scope, which is declared last and so is destroyed
 * before the nodes and flags that its callbacks use.
 */
#include "Services/ResourceLoader/DownloadWindow.hpp"

#include <fmt/core.h>

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy {
namespace {

constexpr std::array TIPS{
    "Tip: Slide the screen up and down to show the paytable.",
    "Tip: Hold the SPIN button to activate autoplay.",
    "Tip: Pinch with two fingers to zoom.",
    "Tip: Double-tapping SPIN quick-stops the reels.",
    "Tip: Above the paytable are the game rules.",
    "Tip: Tapping on the winlines lets you change them.",
    "Tip: Activate shake \"to spin feature\" in the options.",
    "Tip: Tapping on the screen skips the animation.",
    "Tip: Change the winlines and linebet by tapping on the bet.",
};

constexpr float CENTRE_X = Stage::WIDTH / 2;
constexpr Color TEXT_COLOR{240, 240, 240};
constexpr float WIDEST_LINE = 620;
constexpr float WINDOW_CENTRE_Y = 250;
constexpr float CANCEL_TOP = 450;
constexpr float BASE_TOP = 320;

constexpr Millis TIP_FADE = 200ms;
constexpr Millis TIP_STAY = 5000ms;
constexpr Millis PIECE_PAUSE = 200ms;
constexpr Millis PIECE_FLIGHT = 350ms;
constexpr Millis PYRAMID_STAY = 2000ms;
constexpr Millis PYRAMID_FADE = 300ms;
constexpr Millis PYRAMID_ABSENCE = 1000ms;
constexpr Millis FADE_OUT = 800ms;

}  // namespace

DownloadWindow::DownloadWindow(const GameCoreFiles& files, const std::string& title, std::size_t fileCount,
                               std::function<void()> onCancel)
    : resourceDG_(Stage::root()->make<Group>()), fileCount_(fileCount), onCancel_(std::move(onCancel)) {
    resourceDG_->make<Image>(files.resourceLoader.downloadWindow)->setPosition({CENTRE_X, WINDOW_CENTRE_Y});
    addLine("Downloading " + title, 45, 135);
    counter_ = addLine("", 35, 190);
    tip_ = addLine(" ", 22, 375);

    const auto cancel = resourceDG_->make<Image>(files.resourceLoader.buttonCancel);
    cancel->place(Anchor::TOP_CENTRE, {CENTRE_X, CANCEL_TOP});
    cancelListener_ = scope_.onTap(*cancel, [this](const Tap&) {
        onCancel_();
        return true;
    });
    // Escape, or a device's back key, leaves the wait as the control does.
    backListener_ = scope_.onKey([this](Key key) {
        // The tap listener doubles as the flag for whether cancelling is still allowed, so ending
        // it in `showOutcome` or `freeze` disables the key as well.
        if (key != Key::back || !cancelListener_.isActive()) {
            return false;
        }
        onCancel_();
        return true;
    });
    // Must come before `buildPyramid`, which takes the base from the front of the list.
    addPyramid(files);

    showCount();
    cycleTips();
    buildPyramid();
}

void DownloadWindow::setChanged() {
    ++filesProcessed_;
    showCount();
}

void DownloadWindow::showOutcome(const std::string& text) {
    cancelListener_.cancel();
    counter_->setText(text);
}

// Stops no tween: the flag is read when a pass ends, so a half-built pyramid is still completed
// and then stays.
void DownloadWindow::freeze() {
    cancelListener_.cancel();
    isFrozen_ = true;
}

void DownloadWindow::fadeOut(std::function<void()> onFaded) {
    scope_.tween(resourceDG_, {.alpha = 0}, FADE_OUT, Easing::InExpo).then(std::move(onFaded));
}

std::shared_ptr<Text> DownloadWindow::addLine(std::string text, float size, float y) {
    auto line = resourceDG_->make<Text>(std::move(text), TextStyle{Font::ChicaMono, size, TEXT_COLOR});
    line->setMaxWidth(WIDEST_LINE);
    line->setPosition({CENTRE_X, y});
    return line;
}

void DownloadWindow::addPyramid(const GameCoreFiles& files) {
    const auto& p = files.resourceLoader;
    // The base comes first, and each later piece stands on the one before. With the base at 320, a
    // piece 40 high goes to 280 and the next, 30 high, to 250.
    for (const std::string& file : {p.p9, p.p8, p.p7, p.p6, p.p5, p.p4, p.p3, p.p2, p.p1}) {
        const auto piece = resourceDG_->make<Image>(file);
        piece->place(Anchor::TOP_LEFT,
                     {0, tPyramid_.empty() ? BASE_TOP : tPyramid_.back()->y() - piece->height()});
        piece->setAlpha(0);
        tPyramid_.push_back(piece);
    }
}

void DownloadWindow::showCount() {
    counter_->setText(fmt::format("File {} of {}", filesProcessed_, fileCount_));
}

// The text changes between the two fades, while the line is invisible. One round takes 200 + 200 +
// 5000 ms, and after the ninth tip the remainder leads back to the first.
void DownloadWindow::cycleTips() {
    scope_.tween(tip_, {.alpha = 0}, TIP_FADE)
        .then([this] { tip_->setText(TIPS.at(tipsShown_++ % TIPS.size())); })
        .tween(tip_, {.alpha = 1}, TIP_FADE)
        .wait(TIP_STAY)
        .loop();
}

void DownloadWindow::buildPyramid() {
    const float left = CENTRE_X - tPyramid_.front()->width() / 2;
    // The empty wait only yields a sequence to append to, so the pieces fly in one after another.
    // Each takes 200 + 350 ms, which makes 4950 ms for nine pieces, before the full pyramid stands
    // for 2000 ms.
    const Sequence pass = scope_.wait(0ms);
    for (const auto& piece : tPyramid_) {
        piece->setX(0);
        pass.wait(PIECE_PAUSE).tween(piece, {.x = left, .alpha = 1}, PIECE_FLIGHT, Easing::OutExpo);
    }
    pass.wait(PYRAMID_STAY).then([this] { clearPyramid(); });
}

void DownloadWindow::clearPyramid() {
    if (isFrozen_) {
        return;
    }
    for (const auto& piece : tPyramid_) {
        scope_.tween(piece, {.alpha = 0}, PYRAMID_FADE);
    }
    // Counted from the start of the 300 ms fade, so the place is empty for about 700 ms. The flag
    // is tested again because `freeze` may have come meanwhile; then no new pass begins.
    scope_.after(PYRAMID_ABSENCE, [this] {
        if (!isFrozen_) {
            buildPyramid();
        }
    });
}

}  // namespace quenzy
