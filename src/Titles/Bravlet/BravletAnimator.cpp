/*
 * Builds a light for each line, a beam with two badges, and fades the lights in one after another.
 * `loadWinlines` puts the dark lights on the page and reports `ready`; `showWinline` then sizes
 * one beam and reports `winlineActive` when its light is full. The state machine answers these
 * messages with the next call. Lit lines stay on until `deleteWinlines` fades the whole group out.
 */
#include "Titles/Bravlet/BravletAnimator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Rules/Numbered.hpp"
#include "Rules/WintableDefinition.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/MemoryManager.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Bravlet/Data/BravletLinePlaces.hpp"

namespace quenzy {
namespace {

using Id = AnimatorMessage::Id;

constexpr Millis FIRST_LINE_DELAY = 500ms;

// Each cast keeps the low eight bits, so 0x102030 gives 0x10, 0x20 and 0x30.
Color colourOf(const BravletLinePlace& place) {
    return {static_cast<std::uint8_t>(place.colour >> 16U), static_cast<std::uint8_t>(place.colour >> 8U),
            static_cast<std::uint8_t>(place.colour)};
}

/// Thins the beam to `weight` of its height about its middle line, which keeps its place. At full weight
/// the picture lies exactly on its corner.
void weigh(Node& beam, const BravletLinePlace& place, float weight) {
    const float radians = place.rotation * std::numbers::pi_v<float> / 180;
    // Scaling from the top left corner pulls the middle line towards it by this much. The beam is
    // moved back along its own downward direction: unrotated at weight 0.5, y grows by a quarter
    // of the height and x stays.
    const float shift = (1 - weight) * BRAVLET_BEAM_HEIGHT / 2;
    beam.setYScale(weight);
    beam.setPosition(
        {place.corner.x - shift * std::sin(radians), place.corner.y + shift * std::cos(radians)});
}

}  // namespace

BravletAnimator::BravletAnimator(const SymbolSet& symbols, const WintableDefinition& paytable,
                                 VerticalScroll& page, const OptionSettings& options)
    : paytable_(paytable), options_(options), page_(page), files_(symbols) {
    for (const BravletLinePlace& place : BRAVLET_LINE_PLACES) {
        auto light = std::make_shared<Group>();
        const auto add = [&](std::string_view key, BravletLinePlace::Corner corner) {
            return MemoryManager::newImage(*light, {symbols.gameGraphics.image(key), folderOf(symbols)},
                                           {corner.x, corner.y});
        };
        // The beam goes in before the badges, so they lie over it.
        const auto beam = add(place.picture, place.corner);
        // Rotation and `weigh` both work from this corner.
        beam->setReferencePoint(Anchor::TOP_LEFT);
        beam->setRotation(place.rotation);
        beam->setTint(colourOf(place));
        add(place.badge, place.leftBadge);
        add(place.badge, place.rightBadge);
        // `lines_` does not hold this line yet, so the first place gets "win1". The places must be
        // in the order of the line numbers, since `showWinline` looks up both lists with the same
        // number.
        const std::string& sound = symbols.gameAudio.audio(fmt::format("win{}", lines_.size() + 1));
        lines_.push_back({winlines_->add(light), beam, files_.keepSound(sound)});
    }
}

void BravletAnimator::loadWinlines() {
    // Must come first: a `deleteWinlines` that is still fading would otherwise take the group off
    // the page after it has been put back.
    scope_.cancelAll();
    fadeTime_ = FADE;
    isFirstLine_ = true;
    for (const Line& line : lines_) {
        line.light->setAlpha(0);
    }
    // Taken off before it is added, so that its place is worked out in a stack without it.
    winlines_->removeSelf();
    winlines_->setAlpha(1);
    page_.add(winlines_, Layer::winlines);
    // Sent last, because the answer to it can be the first `showWinline`.
    AnimatorMessage::dispatchMessage(Id::ready);
}

void BravletAnimator::showWinline(const WinEntry& entry, const GameResult& /*result*/) {
    const Line& line = numbered(lines_, entry.winline);
    weigh(*line.beam, numbered(BRAVLET_LINE_PLACES, entry.winline), weightOf(entry));
    if (std::exchange(isFirstLine_, false)) {
        // The captured reference stays valid because `lines_` grows only in the constructor.
        scope_.after(FIRST_LINE_DELAY, [this, &line] { light(line); });
    } else {
        light(line);
    }
}

void BravletAnimator::hideWinline() {
    // Nothing is darkened here; the message just lets the state machine move on to the next line.
    AnimatorMessage::dispatchMessage(Id::winlineHidden);
}

void BravletAnimator::deleteWinlines() {
    scope_.tween(winlines_, {.alpha = 0}, fadeTime_).then([this] { winlines_->removeSelf(); });
}

/// Weighed on a log scale, since the pays of a line run from a few times the stake to hundreds of times.
float BravletAnimator::weightOf(const WinEntry& entry) const {
    // Zero means that no paying row has been seen yet; without that case the minimum would stay at
    // 0.
    std::int64_t smallest = 0;
    std::int64_t biggest = 0;
    for (const WintableEntry& row : paytable_.entry()) {
        if (!row.scatter && row.betMulti > 0) {
            smallest = smallest == 0 ? row.betMulti : std::min(smallest, row.betMulti);
            biggest = std::max(biggest, row.betMulti);
        }
    }
    const std::int64_t pays = paytable_.betMulti(entry.situation);
    // Also covers a table with no line pays or just one level of them, where the division below
    // would be by log(1) = 0.
    if (pays <= smallest || biggest <= smallest) {
        return BRAVLET_THINNEST_BEAM;
    }
    // With pays from 5 to 500, a pay of 50 gives log(10) / log(100) = 0.5, halfway between the
    // thinnest beam and the full one.
    const double share = std::log(static_cast<double>(pays) / static_cast<double>(smallest)) /
                         std::log(static_cast<double>(biggest) / static_cast<double>(smallest));
    return BRAVLET_THINNEST_BEAM + (1 - BRAVLET_THINNEST_BEAM) * static_cast<float>(std::min(share, 1.0));
}

void BravletAnimator::light(const Line& line) {
    if (options_.sound) {
        AudioManager::play(line.sound);
    }
    // The win is added to the credits on this message, so it must wait for the fade to end.
    scope_.tween(line.light, {.alpha = 1}, fadeTime_).then([] {
        AnimatorMessage::dispatchMessage(Id::winlineActive);
    });
}

}  // namespace quenzy
