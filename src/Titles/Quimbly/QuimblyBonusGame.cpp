/*
 * Runs the kiss show and the lone seal's wave, both in one group that is made on demand and
 * dropped at the end. start() clears what is left and asks for the multiplier; animateSealsKiss()
 * then opens on step 1, and kissEnded() is called again at the end of each kiss until the
 * multiplier is reached. closeShow() fades the group, hands over the total and reports completion.
 * Timers, sprites and texts belong to the running show, and deleteBonusDG() ends them together.
 */
#include "Titles/Quimbly/QuimblyBonusGame.hpp"

#include "Platform/Scene/Image.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Titles/Quimbly/QuimblyBonusGameMessage.hpp"

namespace quenzy {
namespace {

using Id = QuimblyBonusGameMessage::Id;

constexpr Vec2 BAND_CENTRE{400, 68};
constexpr Vec2 HEART_CORNER{227, 135};
constexpr Vec2 STEP_CENTRE{400, 285};
constexpr Vec2 COUNTER_TOP{400, 358};
constexpr TextStyle STEP_STYLE{.font = Font::IglooLaser, .size = 60, .color = WHITE};
constexpr TextStyle COUNTER_STYLE{.font = Font::SystemBold, .size = 35, .color = {186, 0, 121}};

constexpr Millis HEART_FADE = 1000ms;
constexpr Millis TO_END_SOUND = 1000ms;
constexpr Millis TO_CLOSING = 5000ms;
constexpr Millis CLOSING_FADE = 800ms;
constexpr float COUNTER_GROWTH = 5;

const std::vector<std::string> KISS{"animationKiss1", "animationKiss2", "animationKiss3",
                                    "animationKiss4", "animationKiss5", "animationKiss6"};
// Copied from KISS at start-up, so it must stay defined below it: these objects initialise in the
// order in which they are written.
const std::string LAST_KISS = KISS.back();
const std::vector<std::string> SEAL_LEFT{"animationSealLeft1", "animationSealLeft2", "animationSealLeft3"};
const std::vector<std::string> SEAL_RIGHT{"animationSealRight1", "animationSealRight2",
                                          "animationSealRight3"};

void send(Id id) {
    QuimblyBonusGameMessage::dispatchMessage(id);
}

}  // namespace

// Members initialise in the order of their declaration, so media_ and files_ have to stay declared
// ahead of the sounds and stages_ that use them.
QuimblyBonusGame::QuimblyBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView)
    : scrollView_(scrollView),
      media_(symbols.bonusGame),
      files_(symbols),
      kissLong_(files_.keepSound(symbols.gameAudio.audio("kissLong"))),
      kissShort_(files_.keepSound(symbols.gameAudio.audio("kissShort"))),
      end_(files_.keepSound(symbols.gameAudio.audio("endSeal"))),
      sealLeft_(files_.keepSound(symbols.gameAudio.audio("sealLeft"))),
      sealRight_(files_.keepSound(symbols.gameAudio.audio("sealRight"))),
      stages_(symbols, media_) {}

void QuimblyBonusGame::prefetch() {
    stages_.prefetch(KISS);
    files_.prefetch(media_.image("heart"));
}

void QuimblyBonusGame::start() {
    send(Id::bonusGameOpened);
    setTotalWinBonusGame(Credits::zero());
    deleteBonusDG();
    bonusDG();
    send(Id::triggerSealKiss);
}

// The multiplier must be 2 or more, since kissEnded() raises step_ before it compares. With a
// multiplier of 3 and a win of 100 the counter shows 100, 200 and 300, and that last figure
// becomes the total.
void QuimblyBonusGame::animateSealsKiss(int multiplier, Credits win) {
    multiplier_ = multiplier;
    win_ = win;
    Group& group = bonusDG();
    const auto kiss = stages_.play(group, KISS, BAND_CENTRE, [this] { kissEnded(); });
    const auto heart = group.make<Image>(files_[media_.image("heart")], HEART_CORNER);
    stepText_ = group.make<Text>("", STEP_STYLE);
    stepText_->place(Anchor::CENTRE, STEP_CENTRE);
    counted_ = win_;
    counter_ = group.make<Text>(fmt::format("{}", counted_), COUNTER_STYLE);
    counter_->place(Anchor::TOP_CENTRE, COUNTER_TOP);
    // Placed by its top but referenced by its centre, so that the growth in closeShow() spreads
    // from the middle.
    counter_->setReferencePoint(Anchor::CENTRE);
    for (const std::shared_ptr<Node>& node :
         {std::shared_ptr<Node>(heart), std::shared_ptr<Node>(counter_)}) {
        node->setAlpha(0);
        scope_.tween(node, {.alpha = 1}, HEART_FADE, Easing::InExpo);
    }
    AudioManager::play(kissLong_);
    step_ = 1;
}

/// Each kiss is a step up, until the multiplier is reached; the kiss of that step runs out by itself.
void QuimblyBonusGame::kissEnded() {
    ++step_;
    const bool isLast = step_ == multiplier_;
    // The last kiss gets an empty callback, which ends the chain; closeShow() takes over from
    // there with timers.
    stages_.play(
        *bonusDG_, {LAST_KISS}, BAND_CENTRE, isLast ? std::function<void()>{} : [this] { kissEnded(); },
        isLast);
    stepText_->setText("x " + std::to_string(step_));
    counted_ += win_;
    counter_->setText(fmt::format("{}", counted_));
    AudioManager::play(kissShort_);
    if (isLast) {
        closeShow();
    }
}

void QuimblyBonusGame::closeShow() {
    // Both delays count from the last step: the sound comes after 1000 ms, the fade starts at 5000
    // ms and the total is set at about 5800 ms.
    scope_.after(TO_END_SOUND, [this] { AudioManager::play(end_); });
    scope_.wait(TO_CLOSING).then([this] {
        scope_.tween(counter_, {.scale = COUNTER_GROWTH}, CLOSING_FADE, Easing::InExpo);
        scope_.tween(bonusDG_.shared(), {.alpha = 0}, CLOSING_FADE, Easing::InExpo).then([this] {
            setTotalWinBonusGame(counted_);
            deleteBonusDG();
            send(Id::sealKissComplete);
        });
    });
}

// A seal on its own.

void QuimblyBonusGame::prefetchHalf(SpecialAnimation half) {
    stages_.prefetch(half == SpecialAnimation::Left ? SEAL_LEFT : SEAL_RIGHT);
}

void QuimblyBonusGame::animateSealLeft() {
    animateSeal(SEAL_LEFT, sealLeft_);
}

void QuimblyBonusGame::animateSealRight() {
    animateSeal(SEAL_RIGHT, sealRight_);
}

void QuimblyBonusGame::animateSeal(const std::vector<std::string>& stages, const std::string& sound) {
    Group& group = bonusDG();
    send(Id::sealLeftOrRight);
    stages_.play(group, stages, BAND_CENTRE, [this, sound] {
        AudioManager::stop(sound);
        deleteBonusDG();
    });
    AudioManager::play(sound);
}

Group& QuimblyBonusGame::bonusDG() {
    if (!bonusDG_) {
        bonusDG_ = std::make_shared<Group>();
        scrollView_.add(bonusDG_, Layer::bonusGame);
    }
    return *bonusDG_;
}

void QuimblyBonusGame::deleteBonusDG() {
    // Timers go first, so that none of them fires on the texts that are reset below.
    scope_.cancelAll();
    stages_.stop();
    stepText_.reset();
    counter_.reset();
    // There is no group on the first start(), or on a cancel() while nothing plays.
    if (bonusDG_) {
        bonusDG_->removeAll();
    }
    bonusDG_.reset();
}

}  // namespace quenzy
