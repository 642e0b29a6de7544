#include "Lobby/SplashScreen/CollectButton.hpp"

#include <fmt/format.h>

#include "Platform/Scene/Image.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Persistence/MeterStore.hpp"

namespace quenzy {
namespace {

constexpr Vec2 CENTRE{400, 565};
/// The embossed bold face of its kind, with the dark edge of the lobby's other buttons' lettering.
constexpr TextStyle COUNTDOWN_STYLE{.font = Font::HelveticaBold,
                                    .size = 20,
                                    .embossed = true,
                                    .outline = TextOutline{{20, 10, 36, 215}, 1.5F}};
constexpr Millis TICK_TIME = 1000ms;
constexpr Millis PULSE_TIME = 300ms;
constexpr float PULSE_SCALE = 1.1F;

/// Whole days, which only a clock that was set back can bring, are not shown.
std::string clockText(std::chrono::seconds left) {
    const std::chrono::hh_mm_ss time(left % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace

CollectButton::CollectButton(Group& parent, const GameCoreFiles& gameCoreRes) {
    parent.make<Image>(gameCoreRes.splashScreen.buttonCollectRed)->setPosition(CENTRE);
    face_ = parent.make<Group>();
    face_->setPosition(CENTRE);
    green_ = face_->make<Image>(gameCoreRes.splashScreen.buttonCollectGreen);
    green_->setPosition({});
    countdownText_ = face_->make<Text>("", COUNTDOWN_STYLE);
    countdownText_->setPosition({});
    // The countdown itself starts only once the lobby has come to rest; until then the button already has
    // the colour that its first tick gives it, so that it does not turn from red to green just after.
    green_->setVisible(MeterStore::getInstance().getCollectTimestamp() < Device::getInstance().wallSeconds());
}

void CollectButton::startCountdown() {
    timestamp_ = MeterStore::getInstance().getCollectTimestamp();
    stopPulsing();
    updateCountdown();
}

void CollectButton::updateCountdown() {
    countdownTimer_.cancelAll();
    countdownTimer_.every(TICK_TIME, [this] { tick(); });
    tick();
}

void CollectButton::tick() {
    const std::int64_t now = Device::getInstance().wallSeconds();
    if (timestamp_ < now) {
        showDue();
    } else {
        countdownText_->setText(clockText(std::chrono::seconds(timestamp_ - now)));
    }
}

void CollectButton::showDue() {
    countdownText_->setText("COLLECT");
    green_->setVisible(true);
    countdownTimer_.cancelAll();
    pulseCollectButton();
}

void CollectButton::pulseCollectButton() {
    pulse_.cancelAll();
    pulse_.tween(face_, {.scale = 1}, PULSE_TIME).tween(face_, {.scale = PULSE_SCALE}, PULSE_TIME).loop();
}

void CollectButton::stopPulsing() {
    pulse_.cancelAll();
    face_->setScale(1);
    green_->setVisible(false);
}

}  // namespace quenzy
