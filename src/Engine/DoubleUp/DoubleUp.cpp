/*
 * Runs the gamble screen as a chain of animations that end in messages. open() builds the table,
 * fades in and deals; showWinCard() or showLooseCard() turns the card and adds it to the history;
 * then replaceCard() deals another, or close() fades out and drops the table. The table exists
 * from open() to the end of close(), while the dimmer and the history last as long as the screen
 * object.
 */
#include "Engine/DoubleUp/DoubleUp.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Random.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

using enum DoubleUpMessage::Id;

/// The game page down to the panel's bar.
constexpr Rect DIMMED_AREA{0, 0, Stage::WIDTH, 520};
constexpr float DIMMER_ALPHA = 0.6F;
constexpr float BAR_DROP = 80;
constexpr Millis OPEN_TIME = 500ms;
constexpr Millis AMBIENT_FADE = 500ms;
constexpr Millis DISCARD_DELAY = 500ms;
constexpr Millis REDEAL_DELAY = 1000ms;
constexpr Millis CLOSE_DELAY = 1000ms;
constexpr Millis CLOSE_TIME = 300ms;

/// They hold no texture memory while the screen is closed, and are decoded before it first opens.
void prefetchPictures(const GameCoreRes& res) {
    const auto& files = res.doubleUp;
    for (const auto& file : {files.backCard, files.spadesAce, files.clubsAce, files.heartsAce,
                             files.diamondsAce, files.symSpadesAce, files.symClubsAce, files.symHeartsAce,
                             files.symDiamondsAce, files.black, files.red, files.glowBlack, files.glowRed,
                             files.buttonNextWin, files.buttonTakeHalf, files.buttonTakeAll}) {
        Textures::getInstance().prefetch(file);
    }
}

}  // namespace

// The members are built in the order of their declaration, which matters: the card and the
// controls need the group, and the controls need the bar.
DoubleUp::Table::Table(Group& root, const GameCoreRes& res)
    : group(root.make<Group>()),
      bar(group->make<Group>()),
      card(*group, res.doubleUp.backCard),
      controls(*bar, *group, res) {
    // The card waits where the paytable page lies, and the bar below the end of the page.
    group->setClip(Stage::AREA);
}

DoubleUp::DoubleUp(const GameCoreRes& res, const OptionSettings& options)
    : res_(res),
      options_(options),
      dimmer_(root_->make<Rectangle>(DIMMED_AREA, BLACK)),
      history_(*root_, res.doubleUp.back) {
    root_->setVisible(false);
    dimmer_->setAlpha(DIMMER_ALPHA);
    scope_.blockInput(*dimmer_);
    prefetchPictures(res);
}

void DoubleUp::open() {
    const Table& table = table_.emplace(*root_, res_);
    table.bar->setY(BAR_DROP);
    root_->setAlpha(0);
    root_->setVisible(true);

    scope_.tween(table.bar, {.y = 0}, OPEN_TIME, Easing::InExpo);
    scope_.tween(root_, {.alpha = 1}, OPEN_TIME).then([this] {
        // The first deal waits for the fade to end. Its newCard comes after the card's fall of 300
        // ms, and so after doubleUpOpened.
        deal();
        if (options_.sound) {
            AudioManager::play(res_.audioPathDoubleUp.ambient,
                               {.loops = LOOP_FOREVER, .fadeIn = AMBIENT_FADE});
        }
        DoubleUpMessage::dispatchMessage(doubleUpOpened);
    });
}

void DoubleUp::showWinCard() {
    // The result is shown by colour alone: a win turns up the colour last pressed, and a loss the
    // other one.
    turnCard(table_.value().controls.chosen(), res_.audioPathDoubleUp.win);
}

void DoubleUp::showLooseCard() {
    turnCard(otherThan(table_.value().controls.chosen()), res_.audioPathDoubleUp.lost);
}

void DoubleUp::replaceCard() {
    scope_.after(DISCARD_DELAY, [this] { table_.value().card.discard(); });
    // The old card starts to drop at 500 ms and takes 300 more, so it is gone at 800, before the
    // new one is dealt at 1000.
    scope_.after(REDEAL_DELAY, [this] { deal(); });
}

void DoubleUp::close() {
    table_.value().controls.glows().switchOff();
    AudioManager::fadeOut(res_.audioPathDoubleUp.ambient, AMBIENT_FADE);
    scope_.wait(CLOSE_DELAY).tween(table_->bar, {.y = BAR_DROP}, CLOSE_TIME, Easing::OutExpo);
    scope_.wait(CLOSE_DELAY).tween(root_, {.alpha = 0}, CLOSE_TIME, Easing::InExpo).then([this] {
        // The table is dropped before the message goes out, so that a handler may call open() at
        // once without its new table being reset.
        root_->setVisible(false);
        table_.reset();
        DoubleUpMessage::dispatchMessage(doubleUpClosed);
    });
}

void DoubleUp::deal() {
    Table& table = table_.value();
    AudioManager::play(res_.audioPathDoubleUp.slide);
    table.controls.glows().alternate();
    table.card.deal().then([] { DoubleUpMessage::dispatchMessage(newCard); });
}

void DoubleUp::turnCard(CardColour colour, const GameCoreRes::File& sound) {
    const Ace ace = drawAce(colour);
    // The ace and the sound are captured by value, as the callback runs after this call has
    // returned.
    table_.value().card.turn(ace.face).then([this, ace, sound] {
        if (options_.sound) {
            AudioManager::play(sound);
        }
        history_.add(ace.miniature);
        DoubleUpMessage::dispatchMessage(cardTurned);
    });
}

Ace DoubleUp::drawAce(CardColour colour) const {
    const auto& files = res_.doubleUp;
    // Drawn afresh for each card, with no memory, so the same ace can come up twice running.
    const bool first = Random::between(1, 2) == 1;
    if (colour == CardColour::black) {
        return first ? Ace{files.spadesAce, files.symSpadesAce} : Ace{files.clubsAce, files.symClubsAce};
    }
    return first ? Ace{files.heartsAce, files.symHeartsAce} : Ace{files.diamondsAce, files.symDiamondsAce};
}

}  // namespace quenzy
