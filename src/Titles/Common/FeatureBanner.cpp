/*
 * Keeps the count and the running win of a series of feature games and draws both on a banner. The
 * figures change at once, while the labels are rewritten from them, the total only after its
 * fly-in has landed. The progress of the series goes out as feature game messages, and at the end
 * the banner fades and hands its sum to the closing total.
 */
#include "Titles/Common/FeatureBanner.hpp"

#include <fmt/format.h>

#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Platform/Scene/Image.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

using Id = FeatureGameMessage::Id;

constexpr Millis OPEN_TIME = 500ms;
constexpr Millis FLIGHT_TIME = 300ms;
constexpr Millis CLOSING_DELAY = 1000ms;
constexpr float TAKE_OFF_SCALE = 5;
constexpr float LANDING_SCALE = 0.2F;

}  // namespace

// The look is moved into look_ first, and closing_ and the labels read it from there; files_
// likewise must be ready before cashOutSound_. The declaration order in the class keeps this so.
FeatureBanner::FeatureBanner(int games, Group& parent, const SymbolSet& symbols, FeatureBannerLook look)
    : look_(std::move(look)),
      totalFeatureGames_(games),
      files_(symbols),
      cashOutSound_(files_.keepSound(symbols.featureGame.audio("audioCashOut"))),
      featureDG_(parent.make<Group>()),
      closing_(symbols, look_.closing) {
    featureDG_->setAlpha(0);
    featureDG_->make<Image>(files_[symbols.featureGame.image("featureBanner")]);
    for (const FeatureBannerLook::Label& caption : look_.captions) {
        addLabel(caption, look_.captionSize);
    }
    total_ = addLabel(look_.total);
    counter_ = addLabel(look_.counter);
    // Needs total_ to exist, because its position is the default landing point.
    addFlyIn();
    showTotal();
    showCount();
}

void FeatureBanner::openFeatureGame() {
    scope_.tween(featureDG_, {.alpha = 1}, OPEN_TIME).then([] {
        FeatureGameMessage::dispatchMessage(Id::featureGameOpen);
    });
}

void FeatureBanner::setCurrentFeatureGame(int number) {
    currentFeatureGame_ = number;
    showCount();
}

void FeatureBanner::addFeatureGames(int games) {
    totalFeatureGames_ += games;
    showCount();
}

void FeatureBanner::hasRemainingGames() {
    // At game 9 of 10 the answer is okGames, at 10 of 10 noGames. If 5 games are added first, 10
    // of 15 gives okGames again.
    FeatureGameMessage::dispatchMessage(currentFeatureGame_ < totalFeatureGames_ ? Id::okGames : Id::noGames);
}

void FeatureBanner::takeFeatureWin(Credits amount) {
    // A game without a win changes nothing, plays no sound and starts no flight.
    if (amount <= Credits::zero()) {
        return;
    }
    // The sum and the stored balance are updated before the animation starts, so a cancelled
    // flight loses no credits.
    featureTotalWin_ += amount;
    MeterStore::getInstance().addToCredits(amount);
    if (look_.soundsTakes) {
        AudioManager::play(cashOutSound_);
    }
    flyIn(amount);
}

void FeatureBanner::showFeatureGameWin() {
    // The sum is read when the delay ends, so a win taken within that second is still in the
    // closing total.
    scope_.after(CLOSING_DELAY, [this] {
        scope_.tween(featureDG_, {.alpha = 0}, ClosingTotal::FADE_TIME);
        closing_.show(featureTotalWin_);
    });
}

std::shared_ptr<Text> FeatureBanner::addLabel(const FeatureBannerLook::Label& label,
                                              std::optional<float> size) const {
    const float shift = Device::getInstance().facts().isIphoneOs() ? look_.iPhoneShift : 0;
    TextStyle style = look_.style;
    // A size passed in, as for the captions, goes before the look's own size.
    style.size = size.value_or(style.size);
    auto text = featureDG_->make<Text>(label.words, style);
    text->setColor(label.color.value_or(look_.style.color));
    text->setMaxWidth(look_.maxWidth);
    text->place(Anchor::CENTRE, label.centre + Vec2{0, shift});
    return text;
}

void FeatureBanner::addFlyIn() {
    TextStyle style = look_.style;
    style.size = look_.flyInSize.value_or(style.size);
    flyIn_ = featureDG_->make<Text>("0", style);
    flyIn_->place(Anchor::CENTRE, look_.flyInPoint.value_or(total_->position()));
    flyIn_->setAlpha(0);
}

/// A win that is taken while another still flies takes over, and lands for both.
void FeatureBanner::flyIn(Credits amount) {
    // Stops the earlier flight, so that two tweens don't drive the same text.
    flight_.cancel();
    flyIn_->setText(fmt::format("{}", amount));
    flyIn_->setScale(TAKE_OFF_SCALE);
    flyIn_->setAlpha(0);
    flight_ = scope_.tween(flyIn_, {.alpha = 1, .scale = LANDING_SCALE}, FLIGHT_TIME).then([this] {
        flyIn_->setAlpha(0);
        // Writes the whole sum, not the amount that flew. If 30 is taken while 20 still flies,
        // only 30 lands, but the total rises by 50.
        showTotal();
    });
}

void FeatureBanner::showCount() const {
    // The look's words come straight before the numbers, without a space of their own, so any gap
    // must be part of the words.
    counter_->setText(
        fmt::format("{}{} of {}", look_.counter.words, currentFeatureGame_, totalFeatureGames_));
}

void FeatureBanner::showTotal() const {
    total_->setText(fmt::format("{}{}", look_.total.words, featureTotalWin_));
}

}  // namespace quenzy
