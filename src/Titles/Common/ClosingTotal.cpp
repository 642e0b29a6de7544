/*
 * Shows the total of the feature games and takes it away again. Control runs one way: show builds
 * three invisible nodes and fades them in, cashOut fades them out, and close drops them and
 * reports the end. Each step is started by a timer, a sound or a tween held in the scope.
 */
#include "Titles/Common/ClosingTotal.hpp"

#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Titles/Common/PlayThen.hpp"

namespace quenzy {
namespace {

constexpr float BURST_SCALE = 5;
/// The game behind the total is dimmed, so that the total is all there is to read.
constexpr float VEIL_ALPHA = 0.65F;

}  // namespace

// The file and sound members are initialised from files_, so it must stay declared ahead of them.
ClosingTotal::ClosingTotal(const SymbolSet& symbols, const ClosingTotalLook& look)
    : look_(look),
      files_(symbols),
      pictureFile_(files_[symbols.featureGame.image("totalWin")]),
      fanfare_(files_.keepSound(symbols.featureGame.audio("totalWin"))),
      cashOutSound_(files_.keepSound(symbols.featureGame.audio("audioCashOut"))) {}

void ClosingTotal::show(Credits total) {
    build(total);
    scope_.tween(veil_, {.alpha = VEIL_ALPHA}, FADE_TIME, Easing::OutExpo);
    scope_.tween(picture_, {.alpha = 1}, FADE_TIME, Easing::InExpo);
    scope_.tween(text_, {.alpha = 1}, FADE_TIME, Easing::InExpo);
    // With a stay, its length decides when the cash-out starts, however long the fanfare is;
    // without one, the end of the fanfare does.
    if (look_.stay) {
        AudioManager::play(fanfare_);
        scope_.after(*look_.stay, [this] { cashOut(); });
    } else {
        playThen(scope_, fanfare_, [this] { cashOut(); });
    }
}

void ClosingTotal::build(Credits total) {
    // Only the number is shifted on iPhone OS; the picture keeps its place.
    const float shift = Device::getInstance().facts().isIphoneOs() ? look_.iPhoneShift : 0;
    // The veil is added first, so that the picture and the number lie above it.
    veil_ = Owned<Node>(Stage::root()->make<Rectangle>(Stage::screenArea(), BLACK));
    veil_->setAlpha(0);
    picture_ = Owned<Node>(Stage::root()->make<Image>(pictureFile_));
    picture_->place(look_.picture.anchor, look_.picture.at);
    picture_->setAlpha(0);
    text_ = Stage::root()->make<Text>(fmt::format("{}", total), look_.style);
    text_->setMaxWidth(look_.maxWidth);
    text_->place(look_.total.anchor, look_.total.at + Vec2{0, shift});
    // The number is placed by the look's own anchor and only then centred, so that it grows from
    // its middle when cashOut scales it up to 5.
    text_->setReferencePoint(Anchor::CENTRE);
    text_->setAlpha(0);
}

void ClosingTotal::cashOut() {
    scope_.tween(text_, {.alpha = 0, .scale = BURST_SCALE}, FADE_TIME, Easing::InExpo);
    scope_.tween(veil_, {.alpha = 0}, FADE_TIME, Easing::InExpo);
    const Sequence fade = scope_.tween(picture_, {.alpha = 0}, FADE_TIME, Easing::InExpo);
    // With a stay, the end of the sound closes the total; without one, the end of the picture's
    // 800 ms fade does.
    if (look_.stay) {
        playThen(scope_, cashOutSound_, [this] { close(); });
    } else {
        AudioManager::play(cashOutSound_);
        fade.then([this] { close(); });
    }
}

void ClosingTotal::close() {
    veil_.reset();
    picture_.reset();
    text_.reset();
    // Comes last, so that whoever hears it finds the three nodes already released.
    FeatureGameMessage::dispatchMessage(FeatureGameMessage::Id::winOrbClosed);
}

}  // namespace quenzy
