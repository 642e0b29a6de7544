/*
 * Presents a spin's wins one entry at a time and plays the symbol animation. showWinline() and
 * showWinScatter() both grey the reel pictures, brighten the paying cells and fade in frames and
 * multiplier overlays, which hideWinline() fades out again. The end of a step is reported by an
 * AnimatorMessage, and the next entry has to wait for it, since the entries share overlays_ and
 * shownFrames_. loadWinlines() must come before a line entry, which reuses the frames built there.
 */
#include "Engine/GameCore/Animator.hpp"

#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Engine/Reels/Reels.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/VerticalScroll.hpp"

namespace quenzy {
namespace {

using enum AnimatorMessage::Id;

constexpr Color IDLE_SYMBOL{112, 138, 144};
constexpr Color IDLE_FRAME{100, 100, 100};
constexpr Millis SPRITE_FADE = 300ms;
constexpr Millis SOUND_FADE = 100ms;

std::shared_ptr<Group> transparentGroup() {
    auto group = std::make_shared<Group>();
    group->setAlpha(0);
    return group;
}

/// The sheets and overlays are too large to hold as textures all the time, and too slow to decode at a win.
void prefetchWinPictures(const SymbolSet& symbols) {
    Textures& textures = Textures::getInstance();
    for (const SymbolEntry& symbol : symbols.symbols) {
        if (symbol.sprite) {
            textures.prefetch({symbol.sprite->sprite.name, folderOf(symbols)});
        }
    }
    for (int multi = GameCoreRes::MIN_MULTIPLIER; multi <= GameCoreRes::MAX_MULTIPLIER; ++multi) {
        textures.prefetch(GameCoreRes::multiMap(multi));
    }
}

}  // namespace

// frame_ and frameScatter_ are initialised through files_, so files_ has to stay declared before
// them in the class.
Animator::Animator(const SymbolSet& symbols, const Reels& reels, VerticalScroll& scrollView,
                   const GameCoreRes& res, const OptionSettings& options)
    : reels_(reels),
      scrollView_(scrollView),
      res_(res),
      options_(options),
      files_(symbols),
      folder_(folderOf(symbols)),
      frame_(files_.keepPicture(symbols.gameGraphics.image("frame"))),
      frameScatter_(files_.keepPicture(symbols.gameGraphics.image("frameScatter"))),
      window_(symbols.geometry) {
    for (const SymbolEntry& symbol : symbols.symbols) {
        files_.keepSound(symbol.audio);
    }
    prefetchWinPictures(symbols);
}

Animator::~Animator() {
    Audio::getInstance().stopAll();
}

void Animator::loadWinlines() {
    // Without this a second load would append its groups behind the old ones, and a line number
    // would still find the old frames.
    deleteWinlines();
    winlines_ = std::make_shared<Group>();
    for (const Winline& line : winlineLayout_.getAllWinlines()) {
        const auto& frames = lineFrames_.emplace_back(winlines_->add(transparentGroup()));
        // One image per reel, starting from reel 1: showWinline() finds the frame of a reel by its
        // number among these children.
        for (int reel = 1; reel <= window_.numberOfReels(); ++reel) {
            frames->make<Image>(frame_, window_.at(line.cell(reel)).topLeft());
        }
    }
    scrollView_.add(winlines_, Layer::winlines);
    AnimatorMessage::dispatchMessage(ready);
}

void Animator::deleteWinlines() {
    lineFrames_.clear();
    // A line remembered from the old set must not be looked up in the next one.
    previewedLine_.reset();
    winlines_.reset();
}

void Animator::showWinlinesSlider(int line, bool playTone) {
    if (lineFrames_.empty()) {
        return;
    }
    numbered(lineFrames_, std::exchange(previewedLine_, line).value_or(line))->setAlpha(0);
    numbered(lineFrames_, line)->setAlpha(1);
    if (playTone) {
        this->playTone(line);
    }
}

void Animator::showWinline(const WinEntry& entry, const GameResult& result) {
    beginEntry();
    scrollView_.add(overlays_, Layer::animation);

    const auto& frames = numbered(lineFrames_, entry.winline);
    const PayDirection direction = entry.right ? PayDirection::FromRight : PayDirection::FromLeft;
    // Places count from the side that the win pays from, reels from a fixed side. With a count of
    // 3, places 1 to 3 pay and the others get the idle tint. Both tints are set each time, because
    // the frames still carry those of the line's previous win.
    for (int place = 1; place <= window_.numberOfReels(); ++place) {
        const int reel = reelAtPlace(place, window_.numberOfReels(), direction);
        const bool pays = place <= entry.situation.count;
        numbered(frames->children(), reel)->setTint(pays ? WHITE : IDLE_FRAME);
        if (pays) {
            markPaying(winlineLayout_.getWinline(entry.winline).cell(reel), entry, result);
        }
    }
    // The pause is read when the fade ends, so a cancelWinlineAnimation() during the fade still
    // shortens it.
    fadeEntryIn(frames).then(
        [this] { scope_.after(pace_.pause, [] { AnimatorMessage::dispatchMessage(winlineActive); }); });
}

void Animator::showWinScatter(const WinEntry& entry, const GameResult& result) {
    beginEntry();
    scrollView_.add(overlays_);

    scatterFrames_ = transparentGroup();
    posScatter_.clear();
    for (const ReelCell cell : window_.cells()) {
        // Asks per cell of the window instead of walking scatterCells, so a cell listed twice
        // still gets a single frame.
        if (std::ranges::count(result.scatterCells, cell) > 0) {
            posScatter_.push_back(window_.at(cell).topLeft());
            scatterFrames_->make<Image>(frameScatter_, posScatter_.back());
            markPaying(cell, entry, result);
        }
    }
    scrollView_.add(scatterFrames_, Layer::winlines);
    fadeEntryIn(scatterFrames_.shared()).then([] { AnimatorMessage::dispatchMessage(winlineActive); });
}

void Animator::hideWinline() {
    // The groups go only after the fade, and whatever overlays_ holds by then is dropped: an entry
    // begun before winlineHidden would lose its overlays. A line's own frames stay in winlines_ at
    // alpha 0 for its next win.
    fadeEntry(0).then([this] {
        overlays_.reset();
        scatterFrames_.reset();
        AnimatorMessage::dispatchMessage(winlineHidden);
    });
}

// Has to run before markPaying(), which brightens single pictures out of the grey and puts its
// overlays into the new group.
void Animator::beginEntry() {
    reels_.tintAll(IDLE_SYMBOL);
    overlays_ = transparentGroup();
}

void Animator::markPaying(ReelCell cell, const WinEntry& entry, const GameResult& result) const {
    reels_.pictureAt(cell).setTint(WHITE);
    // The entry's and the feature's multipliers are shown as one picture: 2 times 3 shows the one
    // for 6. A product of 1 shows none.
    const int multiplier = entry.situation.multi * result.featureMulti.value_or(1);
    if (multiplier > 1) {
        overlays_->make<Image>(GameCoreRes::multiMap(multiplier), window_.at(cell).topLeft());
    }
}

Sequence Animator::fadeEntryIn(const std::shared_ptr<Group>& frames) {
    shownFrames_ = frames;
    // The count rises after its use, so the first entry plays tone 1 and the second tone 2.
    playTone(countWinlineWon_++);
    return fadeEntry(1);
}

// Both groups fade for the same time, so the sequence returned, which is that of the frames,
// stands for the end of both.
Sequence Animator::fadeEntry(float alpha) {
    scope_.tween(overlays_, {.alpha = alpha}, pace_.fade);
    return scope_.tween(shownFrames_.lock(), {.alpha = alpha}, pace_.fade);
}

void Animator::playTone(int number) const {
    const auto& tones = res_.audioPathGameUi.winlines;
    // Entries beyond the last tone are shown in silence.
    if (number <= lastNumber(tones)) {
        AudioManager::play(numbered(tones, number));
    }
}

void Animator::animateSymbols(const GameResult& result) {
    if (!result.aniMatrix) {
        // Without an animation the answer is sent before this method returns.
        AnimatorMessage::dispatchMessage(animationComplete);
        return;
    }
    const auto& sprites = animation_.emplace(*result.aniMatrix, window_, folder_).getDG();
    sprites->setAlpha(0);
    scrollView_.add(sprites, Layer::animation);
    animationTimer_ =
        scope_.tween(sprites, {.alpha = 1}, SPRITE_FADE).wait(animation_->playTime()).then([this] {
            endAnimation();
        });

    audioAnimation_ = result.aniMatrix->audio;
    if (options_.sound) {
        AudioManager::play(audioAnimation_);
    }
}

void Animator::cancelAnimation() {
    // An animation that is already fading out reports its end by itself.
    if (animationTimer_.isActive()) {
        // The timer goes first, so that it cannot call endAnimation() a second time.
        animationTimer_.cancel();
        endAnimation();
    }
}

// Needs a live animation_, and runs either from the timer or from cancelAnimation(). It undoes the
// grey of beginEntry() and returns pace and tone count to their start for the next presentation.
void Animator::endAnimation() {
    reels_.tintAll(WHITE);
    pace_ = LEISURELY;
    countWinlineWon_ = 1;
    AudioManager::fadeOut(audioAnimation_, SOUND_FADE);
    scope_.tween(animation_->getDG(), {.alpha = 0}, SPRITE_FADE).then([this] {
        // The sprites are kept until they have faded, so animationComplete comes 300 ms after the
        // end began.
        animation_.reset();
        AnimatorMessage::dispatchMessage(animationComplete);
    });
}

}  // namespace quenzy
