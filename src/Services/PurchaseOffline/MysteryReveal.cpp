/*
 * Builds the picture of the five amounts below the screen and queues the whole show on one
 * sequence: slide in, run the highlight, blink, stamp if there is an extra, report, slide out. The
 * helpers add to that sequence in the order they are called. The last step drops the nodes and
 * then the group, and the empty group is what isOver() looks for.
 */
#include "Services/PurchaseOffline/MysteryReveal.hpp"

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Text.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

/// Positions count from 1 at the bottom, and each is worth this much more than the one below.
constexpr Credits CREDITS_PER_POSITION{10000};
constexpr int POSITIONS = 5;
constexpr float CENTRE_X = Stage::WIDTH / 2;
constexpr TextStyle AMOUNT_STYLE{.font = Font::ChicaMono, .size = 50, .embossed = true};

constexpr Millis SLIDE_TIME = 800ms;
constexpr Millis PAUSE_PER_CYCLE = 50ms;
constexpr Millis LAST_PASS_BRAKING = 150ms;
constexpr int BLINKS = 3;
constexpr Millis BLINK_FADE = 500ms;
constexpr float STAMP_OFFSET = 150;

// Y grows downwards: position 1 lies at 500 and position 5 at 180.
constexpr float heightOf(int position) {
    return 580 - 80 * static_cast<float>(position);
}

/// The two lowest amounts are reached so soon in the last pass that they get a cycle more.
constexpr int cyclesBefore(int drawnPosition) {
    return drawnPosition <= 2 ? 7 : 6;
}

}  // namespace

MysteryReveal::MysteryReveal(const GameCoreFiles& files, const Grant& grant, std::function<void()> onRevealed)
    : files_(files), group_(Stage::root()->make<Group>()) {
    // Only the drawn amount sets the position, so 30,000 gives 3; the extra merely brings the
    // stamp. The amount has to be 10,000 to 50,000, because the highlight can stop at no other
    // position than 1 to 5.
    const int drawnPosition = static_cast<int>(grant.amount / CREDITS_PER_POSITION);
    build(grant.extra > Credits::zero());
    AudioManager::loadSound(files_.audioPath.mysteryWin);

    const Sequence show = scope_.tween(group_, {.y = 0}, SLIDE_TIME, Easing::InOutExpo).wait(100ms);
    addSteps(show, drawnPosition);
    addBlinking(show.wait(500ms));
    if (stamp_) {
        addStamping(show, drawnPosition);
    }
    // With a stamp the result stays longer before it is reported.
    show.wait(stamp_ ? 2500ms : 1500ms)
        .then(std::move(onRevealed))
        .tween(group_, {.y = Stage::HEIGHT * 1.5F}, SLIDE_TIME, Easing::InOutExpo)
        .then([this] {
            highlight_ = stamp_ = nullptr;
            group_.reset();
        });
}

void MysteryReveal::build(bool hasStamp) {
    group_->make<Image>(files_.mysteryReveal.backdrop);
    highlight_ = group_->make<Image>(files_.mysteryReveal.highlight);
    // The highlight waits beyond the bottom edge until the first step moves it onto an amount.
    highlight_->place(Anchor::CENTRE, {CENTRE_X, Stage::HEIGHT + highlight_->height()});
    for (int position = 1; position <= POSITIONS; ++position) {
        group_->make<Text>(fmt::format("{}", position * CREDITS_PER_POSITION), AMOUNT_STYLE)
            ->setPosition({CENTRE_X, heightOf(position)});
    }
    if (hasStamp) {
        stamp_ = group_->make<Image>(files_.mysteryReveal.stamp);
        stamp_->setAlpha(0);
    }
    Stage::expandToFullScreen(*group_);
    // One screen height down, which is where the opening slide starts.
    group_->setY(Stage::HEIGHT);
}

void MysteryReveal::addSteps(const Sequence& show, int drawnPosition) {
    const int cycleSteps = cyclesBefore(drawnPosition) * POSITIONS;
    Millis pause{};
    // For position 3 there are 6 cycles of 5 steps and 3 more, so the last step is 32, and 32 % 5
    // + 1 gives 3 again.
    for (int step = 0; step < cycleSteps + drawnPosition; ++step) {
        show.wait(pause).then([this, step] { moveHighlight(step % POSITIONS + 1); });
        const int cyclesDone = (step + 1) / POSITIONS;
        // The pause is 50 ms in the first cycle and grows by 50 ms with each one completed. For
        // position 3 the last three steps come after 350, 500 and 650 ms.
        pause = step < cycleSteps ? PAUSE_PER_CYCLE * (cyclesDone + 1) : pause + LAST_PASS_BRAKING;
    }
}

void MysteryReveal::addBlinking(const Sequence& show) {
    show.then([this] { AudioManager::play(files_.audioPath.mysteryWin); });
    for (int blink = 0; blink < BLINKS; ++blink) {
        // Each blink ends at full alpha, so the highlight is still visible on the drawn amount
        // afterwards.
        show.tween(highlight_, {.alpha = 0}, BLINK_FADE, Easing::InOutExpo)
            .tween(highlight_, {.alpha = 1}, BLINK_FADE, Easing::InOutExpo);
    }
}

void MysteryReveal::addStamping(const Sequence& show, int drawnPosition) {
    stamp_->setPosition({CENTRE_X + STAMP_OFFSET, heightOf(drawnPosition)});
    // It starts large and unseen, and shrinks to 0.5 while it appears, like a stamp coming down.
    stamp_->setScale(2.5F);
    show.tween(stamp_, {.alpha = 1, .scale = 0.5F, .rotation = -20}, 1000ms, Easing::InExpo);
}

void MysteryReveal::moveHighlight(int position) {
    highlight_->setY(heightOf(position));
    // Positions count from 1, the sounds from 0.
    AudioManager::play(files_.audioPathGameUi.winlines.at(position - 1));
}

}  // namespace quenzy
