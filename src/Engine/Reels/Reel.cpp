#include "Engine/Reels/Reel.hpp"

namespace quenzy {
namespace {

/// In symbol heights: a reel this near to its rest is locked, and a quick stop leaves about this much way.
constexpr float LOCK_DISTANCE = 4.5F;
constexpr float QUICK_STOP_DISTANCE = 4;

}  // namespace

Reel::Reel(Group& parent, const ReelGeometry& geometry, int number, std::span<const FileRef> path)
    : column_(parent.make<Group>()), symbolHeight_(static_cast<float>(geometry.symbolHeight)) {
    const auto x = static_cast<float>(geometry.reelWindowLeft + (number - 1) * geometry.reelWindowLeftOffset);
    const float windowBottom = static_cast<float>(geometry.reelWindowBottom()) - symbolHeight_ / 2;

    float height = 0;
    for (const FileRef& file : path) {
        const auto picture = column_->make<Image>(file);
        picture->setPosition({x, height + picture->height() / 2});
        height += picture->height();
        if (finals_.size() < FINALS) {
            finals_.push_back(picture);
        }
    }
    for (const auto& picture : column_->children()) {
        picture->translate({0, windowBottom - height});
    }
    restOffset_ = height - FINALS * symbolHeight_;
}

void Reel::move(float distance) {
    offset_ += distance;
    // Only the hidden row lies above the final symbols, so a long frame must not pull down any more.
    column_->setY(std::min(offset_, restOffset_ + symbolHeight_));
}

void Reel::quickStop() {
    const float symbolsToGo = wayToRest() / symbolHeight_;
    if (quickStopOnReel_ || symbolsToGo <= LOCK_DISTANCE) {
        return;
    }
    const float skipped = (std::round(symbolsToGo) - QUICK_STOP_DISTANCE) * symbolHeight_;
    for (const auto& picture : finals_) {
        picture->translate({0, skipped});
        picture->toFront();
    }
    restOffset_ -= skipped;
    quickStopOnReel_ = true;
}

void Reel::cut() {
    column_->removeAll();
    for (const auto& picture : finals_) {
        column_->add(picture);
    }
}

}  // namespace quenzy
