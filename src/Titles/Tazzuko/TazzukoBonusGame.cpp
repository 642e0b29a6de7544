/*
 * Runs the mouse pick from the slide in to the report that it is over. start builds the screen
 * below the stage and slides it up; once it has reported itself open, the title hands back the
 * award, which setBonusGameWin turns into a queue of finds. A tap then leads through pick,
 * runStep, uncover, setMice and flash, which either lets taps count again or goes on to the misses
 * and the result. Nearly all steps are callbacks of scope_, and tapEventActive_ keeps two picks
 * from overlapping.
 */
#include "Titles/Tazzuko/TazzukoBonusGame.hpp"

#include <algorithm>

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/System/Device.hpp"
#include "Platform/System/Random.hpp"
#include "Services/Util/Animations.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Titles/Tazzuko/RevealOrder.hpp"

namespace quenzy {

namespace {

/// What stands for one award: the symbol whose picture uncovers it, and where its finds are counted.
struct Fruit {
    int award;
    // The symbol's place in the list of SymbolsTazzuko, from 1.
    int symbol;
    std::string_view sound;
    std::string_view miss;
    // The counter belongs to the award, not to the column below it: its fruits may turn up in any
    // cell.
    float counterX;
};

// An award's place here is also its index in counts_ and counters_, which is why COLUMNS gives the
// size of all three. The awards must match those that RevealOrder deals out, or fruitOf throws.
constexpr std::array<Fruit, TazzukoBonusGame::COLUMNS> FRUITS{{
    {10, 11, "audioBonusCactus", "missCactus", 40},
    {15, 10, "audioBonusCorn", "missCorn", 190},
    {20, 13, "audioBonusPaprika", "missPaprika", 335},
    {25, 8, "audioBonusMaracas", "missMaracas", 485},
    {30, 7, "audioBonusSun", "missSun", 630},
}};

constexpr std::array<float, TazzukoBonusGame::COLUMNS> CELL_X{45, 190, 334, 478, 622};
constexpr std::array<float, TazzukoBonusGame::ROWS> CELL_Y{105, 238, 372};

constexpr float BELOW_STAGE = 630;
constexpr Millis SLIDE_IN = 2000ms;
constexpr Millis SLIDE_OUT = 1000ms;
constexpr Millis MUSIC_DELAY = 300ms;
// Longer than MUSIC_DELAY, after which the screen reports itself open and so gets its award. A tap
// that counted before then would find no choices to uncover.
constexpr Millis TAPS_DELAY = 400ms;
constexpr Millis MUSIC_FADE = 200ms;

constexpr Vec2 MOUSE_REST{1000, 300};
/// The mouse runs along the bottom of the row, with the cheese ahead of it at the row's middle.
constexpr float MOUSE_DROP = 50;
constexpr float CHEESE_LEAD = 140;
/// A count of frames, so the mouse is as fast as the frame rate.
constexpr float STEP = 10;
/// The cell opens once the mouse is this close to its centre.
constexpr float REACH = 100;
// Must lie left of the point where the leftmost cell opens, x = 210, because setMice counts the
// find that uncover has stored.
constexpr float FINISH_X = -100;

constexpr float COUNTER_Y = 70;
constexpr Millis FLASH_TIME = 300ms;
constexpr Millis TAPS_AFTER_FLASH = 500ms;

constexpr Millis MISS_FADE = 500ms;
constexpr Millis RESULT_DELAY = 1000ms;
constexpr Millis RESULT_FADE = 1000ms;
constexpr Millis RESULT_STAY = 4000ms;
constexpr Vec2 RESULT_CENTRE{400, 300};
constexpr Vec2 AWARD_CORNER{380, 308};
constexpr float IPHONE_AWARD_DROP = 12;
constexpr TextStyle AWARD_STYLE{.font = Font::Western, .size = 55, .color = {204, 51, 51}};

// start loads just these keys, so a sound newly played by this screen has to be added here as
// well.
constexpr std::array<std::string_view, 9> SOUNDS{"backBonusGame",  "mouseAnimation",    "audioBonusCactus",
                                                 "audioBonusCorn", "audioBonusPaprika", "audioBonusMaracas",
                                                 "audioBonusSun",  "audioShowMiss",     "audioShowBonusWin"};

// Returns a reference into FRUITS itself, never a copy; setMice relies on that to work out the
// fruit's index from its address.
const Fruit& fruitOf(int award) {
    const auto* const fruit = std::ranges::find(FRUITS, award, &Fruit::award);
    if (fruit == FRUITS.end()) {
        throw std::invalid_argument("no fruit stands for " + std::to_string(award) + " feature games");
    }
    return *fruit;
}

}  // namespace

TazzukoBonusGame::TazzukoBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView)
    : symbols_(symbols), media_(symbols.bonusGame), scrollView_(scrollView), files_(symbols) {}

// Pending callbacks hold this, so they are cancelled before anything they use is let go.
TazzukoBonusGame::~TazzukoBonusGame() {
    scope_.cancelAll();
    deleteDGs();
}

// Cell 7 has index 6, thus column 1 and row 1 from 0: its corner is {190, 238} and its centre
// {257, 305}. A number outside 1 to 15 makes at() throw for the row.
Vec2 TazzukoBonusGame::cellCentre(int cell) {
    const auto index = static_cast<std::size_t>(cell - 1);
    return Vec2{CELL_X.at(index % COLUMNS), CELL_Y.at(index / COLUMNS)} + Vec2{CELL_SIZE / 2, CELL_SIZE / 2};
}

void TazzukoBonusGame::start() {
    sounds_.emplace(symbols_);
    for (const std::string_view key : SOUNDS) {
        sounds_->keepSound(sound(key));
    }
    build();
    scope_.tween(bonusGameDG_, {.y = 0}, SLIDE_IN, Easing::InOutExpo).then([this] { opened(); });
}

// Must run before the first tap. The draw throws for an unknown award. The finds and the misses
// add up to 15, one for each cell.
void TazzukoBonusGame::setBonusGameWin(const BonusResult& award) {
    bonusGameResult_ = award;
    RevealOrder order = RevealOrder::draw(award.featureGamesWon, &Random::between);
    choices_.assign(order.choices.begin(), order.choices.end());
    miss_ = std::move(order.miss);
}

// Taps are shut off first, so none starts a run while the screen slides away. The pictures go only
// when the slide has ended; without a screen there is nothing to slide and the call just resets
// the counts and taps.
void TazzukoBonusGame::deleteGFX() {
    counts_.fill(0);
    setTapsActive(false);
    if (bonusGameDG_) {
        scope_.tween(bonusGameDG_, {.y = BELOW_STAGE}, SLIDE_OUT, Easing::InOutExpo).then([this] {
            deleteDGs();
        });
    }
}

// Building and opening.

void TazzukoBonusGame::build() {
    counts_.fill(0);
    bonusGameOver_ = false;
    isMouseOnSymbolPosition_ = false;
    bonusGameDG_ = std::make_shared<Group>();
    bonusGameDG_->make<Image>(picture("backBonusGame"));
    cells_.clear();
    // The tap handlers keep references to the elements of cells_, so the vector must not
    // reallocate while cells are added.
    cells_.reserve(COLUMNS * ROWS);
    for (int cell = 1; cell <= COLUMNS * ROWS; ++cell) {
        addCell(cell);
    }
    miceDG_ = bonusGameDG_->make<Group>();
    counters_ = {};
    hitDG_ = bonusGameDG_->make<Group>();
    missDG_ = bonusGameDG_->make<Group>();
    spriteSpeedy_ = newAnimation(
        media_.sprite("mouseAnimation"),
        {.sequenceName = "run", .baseDir = folderOf(symbols_), .centre = MOUSE_REST, .dg = &*bonusGameDG_});
    cheese_ = bonusGameDG_->make<Image>(picture("cheeseBonusGame"));
    cheese_->setReferencePoint(Anchor::CENTRE);
    cheese_->setVisible(false);
    showWinBonusGameDG_ = bonusGameDG_->make<Group>();
    scrollView_.add(bonusGameDG_, Layer::bonusGameAnimation);
    // The slide in start begins from here and ends at y = 0.
    bonusGameDG_->setY(BELOW_STAGE);
}

void TazzukoBonusGame::addCell(int number) {
    const Vec2 centre = cellCentre(number);
    const Vec2 corner = centre - Vec2{CELL_SIZE / 2, CELL_SIZE / 2};
    Cell& cell = cells_.emplace_back(Cell{
        .area = bonusGameDG_->make<Rectangle>(Rect{corner.x, corner.y, CELL_SIZE, CELL_SIZE}, TRANSPARENT),
        .centre = centre});
    // A tap is ignored while a run or its flashing counter is still going on, and on a cell
    // already uncovered.
    scope_.onTap(*cell.area, [this, &cell](const Tap&) {
        if (tapEventActive_ && !cell.isHit) {
            pick(cell);
        }
        return true;
    });
}

void TazzukoBonusGame::opened() {
    scope_.after(MUSIC_DELAY, [this] {
        AudioManager::play(sound("backBonusGame"), {.loops = LOOP_FOREVER});
        reportOpened();
    });
    scope_.after(TAPS_DELAY, [this] { setTapsActive(true); });
}

// A pick.

/// Taps stop counting at once, so that a second tap in the same frame cannot start a second run.
void TazzukoBonusGame::pick(Cell& cell) {
    setTapsActive(false);
    cell.isHit = true;
    isMouseOnSymbolPosition_ = false;
    spriteSpeedy_->setPosition({MOUSE_REST.x, cell.centre.y + MOUSE_DROP});
    spriteSpeedy_->setSequence("run");
    spriteSpeedy_->play();
    cheese_->setPosition({MOUSE_REST.x - CHEESE_LEAD, cell.centre.y});
    AudioManager::fade(sound("backBonusGame"), MUSIC_FADE, 0);
    AudioManager::play(sound("mouseAnimation"));
    run_ = scope_.everyFrame([this, &cell] { runStep(cell); });
}

// For a cell in the first column, centre x 112, the mouse starts at 1000 and uncovers it at 210,
// in the 79th frame. It leaves at -110, in the 111th, and only then is the find counted.
void TazzukoBonusGame::runStep(Cell& cell) {
    spriteSpeedy_->translate({-STEP, 0});
    cheese_->setX(spriteSpeedy_->x() - CHEESE_LEAD);
    // The flag lets this happen once a run; without it each later frame would take another find
    // from the queue.
    if (!isMouseOnSymbolPosition_ && spriteSpeedy_->x() - cell.centre.x < REACH) {
        isMouseOnSymbolPosition_ = true;
        cheese_->setVisible(true);
        uncover(cell);
    }
    if (spriteSpeedy_->x() < FINISH_X) {
        run_.cancel();
        spriteSpeedy_->setPosition(MOUSE_REST);
        cheese_->setVisible(false);
        setMice(idMouse_);
    }
}

// The cell has no say in what it shows: it gets the next find in the queue.
void TazzukoBonusGame::uncover(const Cell& cell) {
    if (choices_.empty()) {
        throw std::logic_error("the mouse pick ran before its award was known");
    }
    idMouse_ = choices_.front();
    choices_.pop_front();
    const auto found = hitDG_->make<Image>(files_[symbols_.mapDef(fruitOf(idMouse_).symbol).image]);
    found->place(Anchor::CENTRE, cell.centre);
}

// The counter picture is replaced, not added to: a second find of 20 raises counts_[2] to 2 and
// puts mouse2 where mouse1 was. The third find ends the game.
void TazzukoBonusGame::setMice(int award) {
    const Fruit& fruit = fruitOf(award);
    const auto place = static_cast<std::size_t>(&fruit - FRUITS.data());
    const int count = ++counts_.at(place);
    if (counters_.at(place)) {
        miceDG_->remove(*counters_.at(place));
    }
    const auto counter = miceDG_->make<Image>(picture("mouse" + std::to_string(count)));
    counter->place(Anchor::CENTRE_LEFT, {fruit.counterX, COUNTER_Y});
    counters_.at(place) = counter;

    bonusGameOver_ = count == RevealOrder::COPIES;
    if (bonusGameOver_) {
        AudioManager::fadeOut(sound("backBonusGame"), MUSIC_FADE);
    }
    const auto musicBack = [this] {
        if (!bonusGameOver_) {
            AudioManager::fade(sound("backBonusGame"), MUSIC_FADE, 1);
        }
    };
    // pick has faded the music to 0, and the end of the fruit's sound brings it back. If that
    // sound does not play, no end will come, so the music is raised at once.
    if (!AudioManager::play(sound(fruit.sound), {.onComplete = scope_.bind(musicBack)})) {
        musicBack();
    }
    flash(counter);
}

// Three fades of 300 ms and a pause of 500 ms make 1400 ms from the count to the next tap that
// counts.
void TazzukoBonusGame::flash(const std::shared_ptr<Node>& counter) {
    counter->setAlpha(0);
    scope_.tween(counter, {.alpha = 1}, FLASH_TIME)
        .tween(counter, {.alpha = 0}, FLASH_TIME)
        .tween(counter, {.alpha = 1}, FLASH_TIME)
        .then([this] {
            if (bonusGameOver_) {
                showMissSymbols();
            } else {
                scope_.after(TAPS_AFTER_FLASH, [this] { setTapsActive(true); });
            }
        });
}

// The end.

void TazzukoBonusGame::showMissSymbols() {
    auto cell = cells_.begin();
    for (const int award : miss_) {
        cell = std::find_if(cell, cells_.end(), [](const Cell& each) { return !each.isHit; });
        if (cell == cells_.end()) {
            break;
        }
        missDG_->make<Image>(picture(fruitOf(award).miss))->place(Anchor::CENTRE, cell->centre);
        ++cell;
    }
    missDG_->setAlpha(0);
    AudioManager::play(sound("audioShowMiss"));
    scope_.tween(missDG_, {.alpha = 1}, MISS_FADE).wait(RESULT_DELAY).then([this] { showWonFeatureGames(); });
}

// Reports the end 5 seconds after the fade begins, 1 for the fade and 4 to read it. The screen
// stays up until clear is called.
void TazzukoBonusGame::showWonFeatureGames() {
    const auto result =
        showWinBonusGameDG_->make<Image>(picture(isRetrigger() ? "respin" : "wonFeatureGames"));
    result->place(Anchor::CENTRE, RESULT_CENTRE);
    const float drop = Device::getInstance().facts().isIphoneOs() ? IPHONE_AWARD_DROP : 0;
    showWinBonusGameDG_->make<Text>(std::to_string(bonusGameResult_.value().featureGamesWon), AWARD_STYLE)
        ->place(Anchor::TOP_LEFT, AWARD_CORNER + Vec2{0, drop});
    showWinBonusGameDG_->setAlpha(0);
    AudioManager::play(sound("audioShowBonusWin"));
    scope_.tween(showWinBonusGameDG_, {.alpha = 1}, RESULT_FADE, Easing::InOutExpo)
        .wait(RESULT_STAY)
        .then([this] { reportOver(); });
}

// The run is cancelled before cells_ is emptied, since its step refers to a cell, and the looping
// music is stopped before its files are released. A set sounds_ tells that a game was started.
// Calling this again does no harm.
void TazzukoBonusGame::deleteDGs() {
    run_.cancel();
    if (sounds_) {
        AudioManager::stop(sound("backBonusGame"));
    }
    cells_.clear();
    counters_ = {};
    spriteSpeedy_.reset();
    cheese_.reset();
    miceDG_.reset();
    hitDG_.reset();
    missDG_.reset();
    showWinBonusGameDG_.reset();
    bonusGameDG_.reset();
    sounds_.reset();
    choices_.clear();
    miss_.clear();
    bonusGameResult_.reset();
}

std::string TazzukoBonusGame::sound(std::string_view key) {
    return media_.audio(key);
}

}  // namespace quenzy
