#include "Engine/GameCore/Panel/AutoPlay.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr Millis HOLD_TIME = 1500ms;
constexpr Millis FADE_IN_TIME = 500ms;
constexpr Millis FILL_TIME = 700ms;
constexpr Millis FADE_OUT_TIME = 200ms;

constexpr Vec2 PROMPT_CORNER{200, 200};
constexpr Rect TRACK{220, 250, 380, 150};
constexpr Rect PROGRESS{220, 250, 50, 150};
constexpr float FULL_PROGRESS = 7;
/// The window in the prompt's picture, which keeps to the picture's right so that the badge leaves the
/// feature banners' totals free. The bars are drawn to their own measure and shrunk into it, so that the
/// window shows the whole of the green bar's growth: empty at its start, full once autoplay is on.
constexpr Rect WINDOW_BAND{435, 251, 138, 30};
constexpr Rect GROWTH{PROGRESS.x, TRACK.y, PROGRESS.width* FULL_PROGRESS, TRACK.height};
constexpr Vec2 WINDOW_SCALE{WINDOW_BAND.width / GROWTH.width, WINDOW_BAND.height / GROWTH.height};
constexpr Tween BADGE{.x = 590, .y = -70, .scale = 0.35F};

}  // namespace

AutoPlay::AutoPlay(const std::string& promptPicture, std::function<void()> onStart)
    : group_(std::make_shared<Group>()), onStart_(std::move(onStart)) {
    const auto bars = group_->make<Group>();
    bars->setClip(GROWTH);
    bars->setXScale(WINDOW_SCALE.x);
    bars->setYScale(WINDOW_SCALE.y);
    bars->setPosition({WINDOW_BAND.x - GROWTH.x * WINDOW_SCALE.x, WINDOW_BAND.y - GROWTH.y * WINDOW_SCALE.y});
    bars->make<Rectangle>(TRACK, Color{180, 180, 180});
    progress_ = bars->make<Rectangle>(PROGRESS, Color{0, 150, 0});
    progress_->setReferencePoint(Anchor::TOP_LEFT);
    prompt_ = MemoryManager::newImage(*group_, promptPicture, PROMPT_CORNER);
    group_->setAlpha(0);
}

void AutoPlay::arm() {
    if (state_ == State::Off) {
        state_ = State::Arming;
        hold_.after(HOLD_TIME, [this] { showPrompt(); });
    }
}

void AutoPlay::abort() {
    if (state_ == State::Arming) {
        hold_.cancelAll();
        state_ = State::Off;
    } else if (state_ == State::Prompting) {
        hide();
    }
}

void AutoPlay::hide() {
    if (state_ == State::Prompting || state_ == State::On) {
        state_ = State::Off;
        motion_.cancelAll();
        motion_.tween(group_, {.alpha = 0}, FADE_OUT_TIME);
    }
}

bool AutoPlay::takePromptMark() {
    return std::exchange(promptMark_, false);
}

void AutoPlay::showPrompt() {
    state_ = State::Prompting;
    promptMark_ = true;
    group_->setPosition({0, 0});
    group_->setScale(1);
    progress_->setXScale(1);
    motion_.tween(group_, {.alpha = 1}, FADE_IN_TIME)
        .tween(progress_, {.xScale = FULL_PROGRESS}, FILL_TIME)
        .then([this] { start(); })
        .wait(300ms)
        .tween(group_, BADGE, 300ms, Easing::InOutQuad);
}

void AutoPlay::start() {
    state_ = State::On;
    Device::getInstance().vibrate();
    onStart_();
}

}  // namespace quenzy
