#include "Titles/Bravlet/BravletAnimator.hpp"

#include <fmt/core.h>

#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Rules/Numbered.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/MemoryManager.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Bravlet/Data/BravletLinePlaces.hpp"

namespace quenzy {
namespace {

using Id = AnimatorMessage::Id;

constexpr Millis FIRST_LINE_DELAY = 500ms;

std::shared_ptr<Group> newLight(const SymbolSet& symbols, const BravletLinePlace& place) {
    auto light = std::make_shared<Group>();
    const auto add = [&](std::string_view key, BravletLinePlace::Corner corner) {
        return MemoryManager::newImage(*light, {symbols.gameGraphics.image(key), folderOf(symbols)},
                                       {corner.x, corner.y});
    };
    const auto picture = add(place.picture, place.corner);
    picture->setReferencePoint(Anchor::TOP_LEFT);
    picture->setRotation(place.rotation);
    add(place.badge, place.leftBadge);
    add(place.badge, place.rightBadge);
    return light;
}

}  // namespace

BravletAnimator::BravletAnimator(const SymbolSet& symbols, VerticalScroll& page,
                                 const OptionSettings& options)
    : options_(options), page_(page), files_(symbols) {
    for (const BravletLinePlace& place : BRAVLET_LINE_PLACES) {
        const std::string& sound = symbols.gameAudio.audio(fmt::format("win{}", lines_.size() + 1));
        lines_.push_back({winlines_->add(newLight(symbols, place)), files_.keepSound(sound)});
    }
}

void BravletAnimator::loadWinlines() {
    scope_.cancelAll();
    fadeTime_ = FADE;
    isFirstLine_ = true;
    for (const Line& line : lines_) {
        line.light->setAlpha(0);
    }
    winlines_->removeSelf();
    winlines_->setAlpha(1);
    page_.add(winlines_, Layer::winlines);
    AnimatorMessage::dispatchMessage(Id::ready);
}

void BravletAnimator::showWinline(const WinEntry& entry, const GameResult& /*result*/) {
    const Line& line = numbered(lines_, entry.winline);
    if (std::exchange(isFirstLine_, false)) {
        scope_.after(FIRST_LINE_DELAY, [this, &line] { light(line); });
    } else {
        light(line);
    }
}

void BravletAnimator::hideWinline() {
    AnimatorMessage::dispatchMessage(Id::winlineHidden);
}

void BravletAnimator::deleteWinlines() {
    scope_.tween(winlines_, {.alpha = 0}, fadeTime_).then([this] { winlines_->removeSelf(); });
}

void BravletAnimator::light(const Line& line) {
    if (options_.sound) {
        AudioManager::play(line.sound);
    }
    scope_.tween(line.light, {.alpha = 1}, fadeTime_).then([] {
        AnimatorMessage::dispatchMessage(Id::winlineActive);
    });
}

}  // namespace quenzy
