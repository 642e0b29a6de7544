/*
 * Opens a title on the headless platform and plays it as a finger would, with taps, drags and
 * waits for a state. Results are not left to chance: random stops are priced with the title's own
 * evaluation until one fits, and a spin queues its stops before SPIN is pressed. The title comes
 * from the director or from the setup's own factory, and the other methods reach it through one
 * accessor that does not care which.
 */
#include "Support/Playtest/Playtest.hpp"

#include <random>

#include <fmt/format.h>

#include "Engine/GameCore/GameUi.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::test {
namespace {

constexpr Millis ENTRY_TIME = 2s;
constexpr Millis SELECTOR_TIME = 450ms;
constexpr int SEARCH_LIMIT = 5'000'000;
constexpr Vec2 MIDDLE_OF_REELS{400, 330};
constexpr Millis SLIDER_DRAG_TIME = 600ms;

BuiltContent builtContent() {
    return BuiltContent(bakedContent());
}

// Where a finger holds the open sliders at a value.

Vec2 linesGrip(int lines) {
    // The handle sinks as the value falls: 25 lines are at y 140, and 1 line is at 140 + 15.7 * 24
    // = 516.8.
    return {25, 140 + 15.7F * static_cast<float>(25 - lines)};
}

Vec2 lineBetGrip(Credits lineBet) {
    // A line bet of 100 is at y 145, and one of 1 is at 145 + 3.7 * 99 = 511.3.
    return {775, 145 + 3.7F * static_cast<float>(100 - lineBet.count())};
}

}  // namespace

Playtest::Playtest(std::string key, const PlaytestOptions& setup)
    : key_(std::move(key)), options_(setup.options), platform_(setup.platform), director_(builtContent()) {
    // The stores are started before the credits are written to one of them, and the resources are
    // made before either way of opening the title uses them.
    services_.startStores();
    MeterStore::getInstance().setCredits(Credits{setup.credits});
    res_.emplace();
    // A request for the splash screen destroys the machine. Quitting waits until the director has
    // none left.
    scope_.listen<SetActiveSplashScreen>([this] { director_.destroyMachine(); });
    if (!setup.standIn) {
        open();
        return;
    }
    TitleRules rules = titleData(key_).makeRules();
    // The symbols are worked on here because the rules are moved away in the next step.
    builtContent()(*rules.symbols);
    standIn_ = setup.standIn({options_, res(), {key_}, std::move(rules)});
    advance(ENTRY_TIME);
}

GenericStateMachine& Playtest::title() const {
    GenericStateMachine* const title = standIn_ ? standIn_.get() : director_.machine();
    // With a title from the director this happens after quitting, and a clear error is better than
    // a null reference.
    if (title == nullptr) {
        throw std::logic_error("no title is open");
    }
    return *title;
}

Stops Playtest::findStops(const Wanted& wanted) const {
    return search(title().rules().reelLogic->regularReels(), wanted);
}

Stops Playtest::findFeatureStops(const Wanted& wanted) const {
    return search(title().rules().reelLogic->featureReels(), wanted);
}

Stops Playtest::losingStops() const {
    return findStops([](const GameResult& result) { return result.entries.empty() && !result.bonusTrigger; });
}

Stops Playtest::stopsWinning(Credits win) const {
    return findStops([win](const GameResult& result) {
        // Exactly one entry is asked for, so a total of 20 made up of two wins of 10 does not pass
        // for a win of 20.
        return result.entries.size() == 1 && result.totalWin() == win && !result.bonusTrigger;
    });
}

GameResult Playtest::price(const Stops& stops) const {
    return price(title().rules().reelLogic->regularReels(), stops);
}

GameResult Playtest::price(const ReelStrips& strips, const Stops& stops) const {
    const TitleRules& rules = title().rules();
    // The price depends on the lines and line bet that are set now. Stops found for a certain win
    // may pay something else once the bet is changed, so choose the bet first.
    return rules.evaluationLogic->getGameResult(rules.betting.winlines, rules.betting.linebet,
                                                strips.finalsAt(stops));
}

Stops Playtest::search(const ReelStrips& strips, const Wanted& wanted) const {
    // Without a seed the generator starts the same in every run, so the same strips, bet and
    // condition lead to the same stops.
    std::mt19937 chance;
    Stops stops(static_cast<std::size_t>(strips.numberOfReels()));
    for (int attempt = 0; attempt < SEARCH_LIMIT; ++attempt) {
        for (int reel = 1; reel <= strips.numberOfReels(); ++reel) {
            // Reels and stops both count from 1: on a strip of 30, a remainder of 0 to 29 becomes
            // a stop from 1 to 30.
            numbered(stops, reel) =
                1 + static_cast<int>(chance() % static_cast<unsigned>(strips.length(reel)));
        }
        if (wanted(price(strips, stops))) {
            return stops;
        }
    }
    throw std::runtime_error("found no stops that give the result wanted");
}

void Playtest::spin(const Stops& stops) {
    // Queued before the press, so that they are waiting when the spin draws.
    draws_.stops(stops);
    pressSpin();
}

void Playtest::playUntil(State wanted, Millis limit) {
    if (!platform_.happensWithin(limit, [&] { return state() == wanted; })) {
        throw std::runtime_error(fmt::format("state {} did not come: the title is in state {}",
                                             static_cast<int>(wanted), static_cast<int>(state())));
    }
}

void Playtest::dragSliders(int lines, Credits lineBet) {
    // Casting to a reference throws std::bad_cast if the title has some other kind of UI.
    const auto& panel = dynamic_cast<const GameUi&>(title().gameUi());
    pressBet();
    playUntil(State::TOGGLE_BET_OPEN);
    // A drag has to begin where the handle is now, so its start comes from the value on the panel.
    // The line bet is read only after the lines have been dragged.
    platform_.drag(linesGrip(panel.currentWinline()), linesGrip(lines), SLIDER_DRAG_TIME);
    platform_.drag(lineBetGrip(panel.currentLineBet()), lineBetGrip(lineBet), SLIDER_DRAG_TIME);
}

void Playtest::chooseBet(int lines, Credits lineBet) {
    dragSliders(lines, lineBet);
    // BET toggles the panel: the first press, made before dragging, opened it, and this one closes
    // it.
    pressBet();
    playUntil(State::INIT);
}

void Playtest::turnPage(int pages) {
    constexpr Vec2 HIGH{400, 60};
    constexpr Vec2 LOW{400, 460};
    constexpr Millis SNAP_TIME = 450ms;
    for (int turn = 0; turn < std::abs(pages); ++turn) {
        // A positive count drags downwards, a negative one upwards, and zero does nothing. The
        // wait after a drag lets the page settle before the next one begins.
        platform_.drag(pages > 0 ? HIGH : LOW, pages > 0 ? LOW : HIGH);
        advance(SNAP_TIME);
    }
}

void Playtest::pressCollect() {
    pressOnSelector(res().ui.buttonCollect);
}

void Playtest::pressDoubleUp() {
    pressOnSelector(res().ui.buttonDoubleUp);
}

void Playtest::pressOnSelector(const std::string& picture) {
    platform_.advanceUntil(
        [this] { return state() == State::SHOW_CHOICES || state() == State::SHOW_CHOICES_FG; }, 120s);
    // The state comes before the selector can be tapped, so some time has to pass between the two.
    advance(SELECTOR_TIME);
    platform_.tapPicture(picture);
}

void Playtest::holdSpin() {
    // The place is looked up once, so the finger is lifted where it went down, whatever the button
    // shows by then.
    const Vec2 button = platform_.findPicture(res().ui.buttonSpin)->stageBounds().centre();
    platform_.press(button);
    platform_.advanceUntil([this] { return title().gameUi().isAutoPlay(); });
    platform_.release(button);
}

void Playtest::tapReels() {
    platform_.tap(MIDDLE_OF_REELS);
}

void Playtest::gamble(bool won) {
    // The outcome is queued ahead, so pressing red will do for a win and for a loss.
    draws_.gamble(won);
    pressInGamble(res().doubleUp.red);
}

void Playtest::pressTakeHalf() {
    pressInGamble(res().doubleUp.buttonTakeHalf);
}

void Playtest::pressTakeAll() {
    pressInGamble(res().doubleUp.buttonTakeAll);
}

void Playtest::pressInGamble(const std::string& picture) {
    playUntil(State::DOUBLE_UP_OPEN);
    platform_.tapPicture(picture);
}

void Playtest::quit() {
    platform_.pressBack();
    // The alert has to be up before it can be answered, and the machine goes only some time after
    // the answer.
    platform_.advanceUntil([this] { return platform_.alert().has_value(); }, 1s);
    platform_.answerAlert("OK");
    platform_.advanceUntil([this] { return director_.machine() == nullptr; });
}

void Playtest::open() {
    director_.load({key_}, options_, res());
    advance(ENTRY_TIME);
}

std::int64_t Playtest::meter(std::string_view name) const {
    // A meter with no value reads as 0, so a test cannot tell it from one that stands at 0.
    return MeterStore::getInstance().getMeter(key_, name).value_or(0);
}

}  // namespace quenzy::test
