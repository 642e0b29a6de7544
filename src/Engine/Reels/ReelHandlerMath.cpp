/*
 * Drives a spin frame by frame. `spinReels` has the columns built and starts the frame callback,
 * which takes each reel through running, bouncing and settling. The frame after the last reel has
 * settled, the callback is stopped, the sounds end, the columns are cut and the completion message
 * is scheduled. A quick stop only shortens the way still to go; the phases stay the same.
 */
#include "Engine/Reels/ReelHandlerMath.hpp"

#include "Engine/Reels/ReelsMessage.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy {
namespace {

constexpr float START_SPEED = 0.4F;
/// A reel that is nearer than this to its rest snaps onto it.
constexpr float STOP_MARGIN = 20;
constexpr Millis REPORT_DELAY = 200ms;

// The gain grows with the speed but stays below 1/6: from 0.4 the next speed is about 0.433.
float nextSpeed(float speed) {
    return speed + std::exp(speed) / (6 + std::exp(speed)) / 6;
}

/// A swing that dies away; positive is downwards.
float bounceFactor(int frame) {
    // Frame 1 gives about 1.55, and the sign first turns negative, which is upwards, at frame 5.
    // The 0.1 keeps the divisor above zero.
    const float x = 0.1F + 0.1F * static_cast<float>(frame);
    return std::sin(6 * x) / (3 * x);
}

}  // namespace

ReelHandlerMath::ReelHandlerMath(const SymbolSet& symbols, const ReelLogic& reelLogic,
                                 VerticalScroll& scrollView, const GameCoreRes& res,
                                 const OptionSettings& options, Anticipation anticipation)
    : Reels(symbols, reelLogic, scrollView, anticipation), options_(options), sounds_(symbols, res, options) {
    float speed = START_SPEED;
    std::ranges::generate(runSpeeds_, [&] { return speed = nextSpeed(speed); });
    std::ranges::generate(bounceFactors_, [frame = 0]() mutable { return bounceFactor(++frame); });
}

void ReelHandlerMath::spinReels(const Finals& finals, SpinKind kind) {
    // This also drops a completion message of the previous spin that is still waiting out its
    // delay.
    scope_.cancelAll();
    newGame(finals, options_.turbo);
    sounds_.startSpin(kind);
    // Needs the new columns, since there must be one motion per reel.
    motions_.assign(getReels().size(), {});
    time_ = Timeline::now();
    frames_ = scope_.everyFrame([this] { enterFrame(); });
}

void ReelHandlerMath::quickStop() {
    if (options_.turbo) {
        return;
    }
    for (int number = 1; number <= lastNumber(getReels()); ++number) {
        reel(number).quickStop();
    }
}

void ReelHandlerMath::enterFrame() {
    const Millis now = Timeline::now();
    const auto elapsed = static_cast<float>((now - std::exchange(time_, now)).count());
    if (motions_.back().settled) {
        complete();
        return;
    }
    for (int number = 1; number <= lastNumber(motions_); ++number) {
        Motion& motion = numbered(motions_, number);
        // Once a bounce has begun the reel never runs again, even if an upward swing takes it
        // beyond the margin.
        if (motion.bounceFrames == 0 && reel(number).wayToRest() >= STOP_MARGIN) {
            run(number, elapsed);
        } else if (motion.bounceFrames < BOUNCE_FRAMES) {
            bounce(number, elapsed);
        } else if (!motion.settled) {
            reel(number).setAtRest();
            motion.settled = true;
            // The reels behind it miss this frame, so those that stop together settle one after another.
            return;
        }
    }
}

void ReelHandlerMath::run(int number, float elapsed) {
    int& frame = numbered(motions_, number).runFrames;
    // Held at the last entry, so the reel keeps its top speed and the index stays within the
    // table.
    frame = std::min(frame + 1, RUN_UP_FRAMES);
    reel(number).move(elapsed * numbered(runSpeeds_, frame));
}

void ReelHandlerMath::bounce(int number, float elapsed) {
    const int frame = ++numbered(motions_, number).bounceFrames;
    if (frame == 1) {
        sounds_.playReelStop(finals().column(number));
        // Without a reel to burn down the optional is empty and equals no number, so no
        // anticipation starts.
        if (number == reelToBurnDown()) {
            sounds_.startAnticipation();
        }
    }
    const float swing = elapsed * numbered(bounceFactors_, frame);
    // Back to rest first, so that the swing is measured from there and does not add up over the
    // frames. In a 16 ms frame the first swing is about 25 points down.
    reel(number).setAtRest();
    reel(number).move(swing);
    if (swing < 0 && number == lastNumber(motions_)) {
        sounds_.endAnticipation();
    }
}

void ReelHandlerMath::complete() {
    // The last motion stays settled, so without this every further frame would complete the spin
    // again.
    frames_.cancel();
    sounds_.endSpin();
    cutReels();
    scope_.after(REPORT_DELAY, [] { ReelsMessage::dispatchMessage(ReelsMessage::Id::spinComplete); });
}

}  // namespace quenzy
