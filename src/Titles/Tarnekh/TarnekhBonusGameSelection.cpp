/*
 * Shows Tarnekh's bonus screen in one of two forms. A first award opens the selection, waits for a
 * side, asks for the award with that side, and shows the games and the multiplier. A retrigger
 * skips the choice and shows only the number of added games. Both build on `bonusGameDG_`, which
 * starts transparent and is let go after its closing fade, and both wait for an OK button before
 * they report the end.
 */
#include "Titles/Tarnekh/TarnekhBonusGameSelection.hpp"

#include <fmt/format.h>

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Text.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

constexpr Vec2 PICTURE_CORNER{0, 136};
constexpr Millis SCREEN_FADE = 1000ms;
constexpr Millis LINE_FADE = 400ms;
constexpr TextStyle AWARD_STYLE{
    .font = Font::Dalek, .size = 50, .color = {230, 230, 0}, .outline = TextOutline{{70, 24, 0}, 3}};
/// The award keeps a margin inside its tablet's border.
constexpr float AWARD_WIDTH = 620;
/// Where the two lines of each award stand.
constexpr float FIRST_AWARD_TOP = 350;
constexpr float FIRST_AWARD_BOTTOM = 420;
constexpr float RETRIGGER_TOP = 330;
constexpr float RETRIGGER_BOTTOM = 380;

constexpr Rect RETRIGGER_SHADE{0, 137, 800, 600};
constexpr Millis RETRIGGER_DELAY = 200ms;
constexpr Millis RETRIGGER_FADE_OUT = 600ms;

constexpr Millis MUSIC_FADE_IN = 1000ms;
constexpr Millis MUSIC_FADE_OUT = 200ms;

}  // namespace

TarnekhBonusGameSelection::TarnekhBonusGameSelection(const SymbolSet& symbols, VerticalScroll& scrollView)
    : media_(symbols.bonusGame), scrollView_(scrollView), files_(symbols) {}

// A retrigger has nothing to choose, so it reports that it is open at once and asks for the award
// 200 ms later without a side.
void TarnekhBonusGameSelection::start() {
    if (isRetrigger()) {
        reportOpened();
        scope_.after(RETRIGGER_DELAY, [this] { askForAward(); });
    } else {
        openSelection();
    }
}

// `offers_` exists only during a first award. A press before the picture has faded in, or after a
// choice, gets as far as Offers and is ignored there.
void TarnekhBonusGameSelection::spinPressed() {
    if (offers_) {
        offers_->chooseLit();
    }
}

void TarnekhBonusGameSelection::showBonusWin(const BonusResult& award) {
    // Kept because both forms of the award put it into their text.
    featureGames_ = award.featureGamesWon;
    if (isRetrigger()) {
        showRetriggerAward();
    } else {
        showFirstAward(award.featureMultiplier);
    }
}

// A first award.

void TarnekhBonusGameSelection::openSelection() {
    addScreen();
    bonusGameDG_->make<Image>(picture("background"), PICTURE_CORNER);
    // The offers are made along with the picture, so that their highlight fades in with it, but
    // they take no choice until `open` is called below.
    offers_.emplace(*bonusGameDG_, picture("bonusGFX_R"), [this](BonusChoice side) { choose(side); });
    AudioManager::play(exitSound_);
    scope_.tween(bonusGameDG_, {.alpha = 1}, SCREEN_FADE, Easing::InExpo).then([this] {
        offers_->open();
        startMusic();
        reportOpened();
    });
}

// Offers calls this once at most for each selection. The music fades here, so `closeSelection` has
// none left to stop.
void TarnekhBonusGameSelection::choose(BonusChoice side) {
    AudioManager::fadeOut(music_, MUSIC_FADE_OUT);
    AudioManager::play(side == BonusChoice::MoreGames ? moreGamesSound_ : multiplierSound_);
    askForAward(side);
}

void TarnekhBonusGameSelection::showFirstAward(int multiplier) {
    const auto fadeIn = [this](const std::shared_ptr<Node>& line, Millis time) {
        line->setAlpha(0);
        scope_.tween(line, {.alpha = 1}, time, Easing::InExpo);
    };
    fadeIn(addTablet(FIRST_AWARD_TOP, FIRST_AWARD_BOTTOM), LINE_FADE);
    fadeIn(addLine(fmt::format("You have won {} feature games", featureGames_), FIRST_AWARD_TOP), LINE_FADE);
    // Takes twice as long as the line above, 800 ms against 400, so the multiplier comes up after
    // the number of games.
    fadeIn(addLine(fmt::format("with a x{} multiplier", multiplier), FIRST_AWARD_BOTTOM), 2 * LINE_FADE);
    offerOk([this] { closeSelection(); });
}

void TarnekhBonusGameSelection::closeSelection() {
    AudioManager::play(exitSound_);
    scope_.tween(bonusGameDG_, {.alpha = 0}, SCREEN_FADE, Easing::InExpo).then([this] {
        // The offers are let go only now, when the picture has gone, because their own scope still
        // runs the last fades of the highlight and the caption.
        offers_.reset();
        bonusGameDG_.reset();
        reportOver();
    });
}

// A retrigger.

void TarnekhBonusGameSelection::showRetriggerAward() {
    addScreen();
    bonusGameDG_->make<Rectangle>(RETRIGGER_SHADE, BLACK.faded(0.8F));
    addTablet(RETRIGGER_TOP, RETRIGGER_BOTTOM);
    addLine(retriggerText(), RETRIGGER_TOP);
    addLine("additional feature games", RETRIGGER_BOTTOM);
    // Unlike a first award, the whole group fades in at once, and the music and the button wait
    // until it can be seen.
    scope_.tween(bonusGameDG_, {.alpha = 1}, LINE_FADE, Easing::InExpo).then([this] {
        startMusic();
        offerOk([this] { closeRetriggerAward(); });
    });
}

std::string TarnekhBonusGameSelection::retriggerText() const {
    return fmt::format("You have won {}", featureGames_);
}

// Reports the end at once instead of waiting for the 600 ms fade, so the title can go on while the
// award is still fading. The music is stopped here, because no choice has done so before.
void TarnekhBonusGameSelection::closeRetriggerAward() {
    scope_.tween(bonusGameDG_, {.alpha = 0}, RETRIGGER_FADE_OUT, Easing::InExpo).then([this] {
        bonusGameDG_.reset();
    });
    reportOver();
    AudioManager::play(exitSound_);
    AudioManager::fadeOut(music_, MUSIC_FADE_OUT);
}

// What both have in common.

void TarnekhBonusGameSelection::addScreen() {
    bonusGameDG_ = std::make_shared<Group>();
    bonusGameDG_->setAlpha(0);
    scrollView_.add(bonusGameDG_, Layer::bonusGameAnimation);
}

/// Each award comes on the tablet, centred between its two lines, so that it reads alike over the
/// selection's picture and over the shaded reels.
std::shared_ptr<Node> TarnekhBonusGameSelection::addTablet(float firstLine, float secondLine) const {
    const auto tablet = bonusGameDG_->make<Image>(picture("awardTablet"));
    // The centre lies midway between the two lines: 350 and 420 put it at 385 for a first award,
    // 330 and 380 at 355 for a retrigger.
    tablet->place(Anchor::CENTRE, {Stage::WIDTH / 2, (firstLine + secondLine) / 2});
    return tablet;
}

std::shared_ptr<Node> TarnekhBonusGameSelection::addLine(std::string words, float y) const {
    const auto line = bonusGameDG_->make<Text>(std::move(words), AWARD_STYLE);
    line->setMaxWidth(AWARD_WIDTH);
    line->place(Anchor::CENTRE, {Stage::WIDTH / 2, y});
    return line;
}

void TarnekhBonusGameSelection::startMusic() const {
    AudioManager::play(music_, {.loops = LOOP_FOREVER, .fadeIn = MUSIC_FADE_IN});
}

// The button is not dropped after its tap, since it is still sinking then; the next award puts a
// new one in its place.
void TarnekhBonusGameSelection::offerOk(std::function<void()> onTap) {
    okButton_.emplace(scrollView_, picture("okButton"), std::move(onTap));
}

}  // namespace quenzy
