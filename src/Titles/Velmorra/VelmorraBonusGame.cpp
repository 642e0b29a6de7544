/*
 * Runs the bonus show as a chain of callbacks. start() asks for the multiplier, animateVelmorra()
 * plays the opening, its end brings on the wolf, and each finished wolf cycle begins another howl
 * or closes the show. What is drawn hangs in one group that stays in the scroll view and is
 * emptied between shows. The counted win is stored before completion is announced.
 */
#include "Titles/Velmorra/VelmorraBonusGame.hpp"

#include <fmt/format.h>

#include "Platform/Scene/Image.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Titles/Velmorra/VelmorraBonusGameMessage.hpp"

namespace quenzy {
namespace {

using Id = VelmorraBonusGameMessage::Id;

constexpr Vec2 BAND_CENTRE{400, 68};
constexpr Vec2 WOLF_CENTRE{400, 200};
constexpr Vec2 POPUP_CORNER{250, 200};
constexpr Vec2 MULTIPLIER_CORNER{322, 240};
constexpr Vec2 COUNTER_TOP{400, 380};
constexpr TextStyle COUNTER_STYLE{.font = Font::BloodOfDracula, .size = 35, .color = {204, 17, 0}};

constexpr Millis OPENING_FADE = 300ms;
constexpr Millis WOLF_FADE = 800ms;
constexpr Millis LAST_HOWL_STANDS = 3500ms;
constexpr Millis CLOSING_FADE = 800ms;
constexpr float COUNTER_GROWTH = 5;

// These names must match the keys that SymbolsVelmorra registers.
const std::vector<std::string> OPENING{"animationVelmorra1", "animationVelmorra2", "animationVelmorra3"};
const std::vector<std::string> WOLF_CYCLE{"bonusWarewolf01", "bonusWarewolf02", "bonusWarewolf03"};

void send(Id id) {
    VelmorraBonusGameMessage::dispatchMessage(id);
}

}  // namespace

// Members are initialised in the order of their declaration, so media_ and files_ have to be
// declared before the sounds and stages_ that are built from them.
VelmorraBonusGame::VelmorraBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView)
    : media_(symbols.bonusGame),
      files_(symbols),
      opening_(files_.keepSound(symbols.gameAudio.audio("sfxwolfes"))),
      howl_(files_.keepSound(symbols.gameAudio.audio("wolf"))),
      end_(files_.keepSound(symbols.gameAudio.audio("endMoon"))),
      bonusDG_(std::make_shared<Group>()),
      stages_(symbols, media_) {
    // Index 0 holds the sound for multiplier 2 and index 8 the one for 10; showMultiplier() relies
    // on this shift.
    for (int step = 2; step <= 10; ++step) {
        steps_.push_back(files_.keepSound(symbols.gameAudio.audio(fmt::format("wolfMulti_{:02}", step))));
    }
    scrollView.insert(bonusDG_);
}

// Covers the pictures only, as the constructor has already handed the sounds to files_.
void VelmorraBonusGame::prefetch() {
    stages_.prefetch(OPENING);
    stages_.prefetch(WOLF_CYCLE);
    files_.prefetch(media_.image("popupMulti"));
    for (int step = 2; step <= 10; ++step) {
        files_.prefetch(media_.image(fmt::format("multix{}", step)));
    }
}

// The trigger goes last, so that whatever answers it finds the total already cleared of an earlier
// show's win.
void VelmorraBonusGame::start() {
    send(Id::bonusGameOpened);
    setTotalWinBonusGame(Credits::zero());
    send(Id::triggerVelmorra);
}

// The multiplier must be from 1 to 10: the cycles count up from 1 until they equal it, and steps_
// has sounds for 2 to 10. Both arguments are stored because the later callbacks need them.
void VelmorraBonusGame::animateVelmorra(int multiplier, Credits win) {
    multiplier_ = multiplier;
    win_ = win;
    // An earlier show leaves the group at alpha 0 if it ended and perhaps partly visible if it was
    // cancelled, so each show sets its own starting point.
    bonusDG_->setAlpha(0);
    AudioManager::play(opening_);
    stages_.play(
        *bonusDG_, OPENING, BAND_CENTRE, [this] { animateWolf(); }, true);
    scope_.tween(bonusDG_, {.alpha = 1}, OPENING_FADE, Easing::InExpo);
}

void VelmorraBonusGame::animateMoonLeft() {
    send(Id::moonLeftOrRight);
}

void VelmorraBonusGame::animateMoonRight() {
    send(Id::moonLeftOrRight);
}

// The werewolf.

void VelmorraBonusGame::animateWolf() {
    const auto popup = bonusDG_->make<Image>(files_[media_.image("popupMulti")], POPUP_CORNER);
    cycle_ = 1;
    const auto wolf = stages_.play(*bonusDG_, WOLF_CYCLE, WOLF_CENTRE, [this] { wolfCycleEnded(); });
    // The first howl already counts the win once, so a multiplier of 1 ends with the plain win.
    counted_ = win_;
    counter_ = bonusDG_->make<Text>(fmt::format("{}", counted_), COUNTER_STYLE);
    counter_->place(Anchor::TOP_CENTRE, COUNTER_TOP);
    // Moved to the centre after placing by the top edge, so that the growth in closeShow() spreads
    // from the middle of the text.
    counter_->setReferencePoint(Anchor::CENTRE);
    // The list needs one element type, hence the conversions to Node.
    for (const std::shared_ptr<Node>& node :
         {std::shared_ptr<Node>(popup), std::shared_ptr<Node>(wolf), std::shared_ptr<Node>(counter_)}) {
        node->setAlpha(0);
        scope_.tween(node, {.alpha = 1}, WOLF_FADE, Easing::InExpo);
    }
    AudioManager::play(howl_);
}

// Runs at the end of each howl. With multiplier 3 and win 50, the counter starts at 50, the first
// end makes it 100 and shows x2, the second makes it 150 and shows x3, and the third closes the
// show. Adding win_ per howl thus ends at win times multiplier.
void VelmorraBonusGame::wolfCycleEnded() {
    if (cycle_ == multiplier_) {
        closeShow();
        return;
    }
    ++cycle_;
    counted_ += win_;
    counter_->setText(fmt::format("{}", counted_));
    showMultiplier(cycle_);
    stages_.play(*bonusDG_, WOLF_CYCLE, WOLF_CENTRE, [this] { wolfCycleEnded(); });
    AudioManager::play(howl_);
}

// Takes 2 or more: multiplier 2 plays steps_[0]. Beyond 10, at() throws std::out_of_range.
void VelmorraBonusGame::showMultiplier(int multiplier) {
    // The first call of a show finds no picture; later ones take the old one away so that two
    // never overlap.
    if (multiplierPicture_) {
        multiplierPicture_->removeSelf();
    }
    multiplierPicture_ =
        bonusDG_->make<Image>(files_[media_.image(fmt::format("multix{}", multiplier))], MULTIPLIER_CORNER);
    AudioManager::play(steps_.at(static_cast<std::size_t>(multiplier - 2)));
}

/// The wolf stands still on its first frame while the moon sets, and the whole show fades away.
void VelmorraBonusGame::closeShow() {
    stages_.show(*bonusDG_, WOLF_CYCLE.front(), WOLF_CENTRE);
    AudioManager::play(end_);
    scope_.wait(LAST_HOWL_STANDS).then([this] {
        // Both tweens run side by side for the same time, so the end of the group's fade also ends
        // the growth.
        scope_.tween(counter_, {.scale = COUNTER_GROWTH}, CLOSING_FADE, Easing::InExpo);
        scope_.tween(bonusDG_, {.alpha = 0}, CLOSING_FADE, Easing::InExpo).then([this] {
            // The total is set before the message, so that the receiver can read it, and the group
            // is emptied before it, so that a new show could begin at once.
            setTotalWinBonusGame(counted_);
            deleteBonusDG();
            send(Id::velmorraComplete);
        });
    });
}

// Serves both the normal end and cancel(), which sets no total and sends no message. Timers and
// tweens are cancelled first, so that none is left to work on nodes that are being dropped. The
// group itself stays for the next show.
void VelmorraBonusGame::deleteBonusDG() {
    scope_.cancelAll();
    stages_.stop();
    counter_.reset();
    multiplierPicture_.reset();
    bonusDG_->removeAll();
}

}  // namespace quenzy
