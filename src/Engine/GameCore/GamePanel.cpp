/*
 * Builds the control bar, turns touches and keys into GameUiMessages, and moves wins from the win
 * meter to the credits. dimButtons() sets the situation, which governs both the look of the
 * controls and which presses count. Money is stored before it is shown: a collect grants the win
 * at once, and the credit meter follows when the flight lands, with grantedWin_ keeping track of
 * what is stored already. Spins come from the button, from taps and from autoplay, and
 * forceSpinButton() keeps a gap between those that it sends.
 */
#include "Engine/GameCore/GamePanel.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Rules/ReelGeometry.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Online/Leaderboard.hpp"
#include "Services/Online/Vouchers.hpp"
#include "Services/PurchaseOffline/PurchaseMessage.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/MemoryManager.hpp"
#include "Services/Util/VerticalScroll.hpp"

namespace quenzy {
namespace {

// The left edges of the bar's controls.
constexpr float EXIT_X = 0;
constexpr float CREDITS_X = 70;
constexpr float BET_X = 215;
constexpr float TOTAL_BET_X = 363;
constexpr float WIN_X = 460;
constexpr float SPIN_X = 660;

// A figure 80 wide around 415 runs from 375 to 455, which keeps it between the control's left edge
// at 363 and the win's at 460.
constexpr MeterPlace TOTAL_BET{
    .name = "buttonTotalBetText", .centreX = 415, .top = 555, .size = 30, .maxWidth = 80};
constexpr Millis COUNT_UP_TIME = 3000ms;

// The width is reckoned for MAX_REELS, not for the number of reels that a title has.
Rect veilOver(const ReelGeometry& reels) {
    return {static_cast<float>(reels.reelWindowLeft - 80), static_cast<float>(reels.reelWindowTop - 67),
            static_cast<float>(MAX_REELS * (reels.reelWindowLeftOffset + 2)),
            static_cast<float>(reels.reelWindowBottom() - 180)};
}

/// It ends above the selector, so that a tap on that is not a tap on the reels as well.
Rect tapAreaWithin(const Rect& veil) {
    // Leaves 20 free at the left, top and right. At the bottom it is 100: the area starts 20 lower
    // and is 120 shorter than the veil.
    return {veil.x + 20, veil.y + 20, veil.width - 40, veil.height - 120};
}

/// The controls tile the bar's length, each drawn on its own length of bar. Beneath them lies the bare
/// bar, so that a dimmed control fades its plate and keeps the rail unbroken.
std::shared_ptr<Group> newBar(Group& parent, const GameCoreFiles& files, float height) {
    parent.make<Rectangle>(Rect{0, BarControl::TOP, Stage::WIDTH, height}, BLACK);
    MemoryManager::newImage(parent, files.ui.bar, {0, BarControl::TOP});
    // The controls go into a group of their own above the black ground and the bar's picture, so
    // those added later still lie below the overlay and the badge.
    return parent.make<Group>();
}

// A win of 5 gives 5 - 2 = 3 and leaves 2. A win of 1 would give 1 - 0 = 1, the whole of it, which
// is why the callers turn away wins of 1 or less.
Credits largerHalf(Credits win) {
    return win - win / 2;
}

void send(GameUiMessage::Id id) {
    GameUiMessage::dispatchMessage(id);
}

void play(const GamePanel::SoundName& sound) {
    if (sound) {
        AudioManager::play(*sound);
    }
}

}  // namespace

// The order of the members is also the order of drawing within root_: selector, bar, overlay,
// badge. The controls are made after bar_, which addControl() puts them into.
GamePanel::GamePanel(const GameCoreFiles& files, VerticalScroll& page, const ReelGeometry& reels,
                     const Manner& manner)
    : files_(files),
      manner_(manner),
      root_(std::make_shared<Group>()),
      veil_(std::make_shared<Rectangle>(veilOver(reels), BLACK)),
      reelTapArea_(std::make_shared<Rectangle>(tapAreaWithin(veilOver(reels)))),
      selector_(*root_, files),
      bar_(newBar(*root_, files, manner.barHeight)),
      overlay_(root_->make<Group>()),
      rankBadge_(*root_, files.ui.rankBadge),
      exitControl_(addControl(files.ui.buttonGears, EXIT_X, {DIM::SPIN, DIM::BET, DIM::BONUS_GAME})),
      creditControl_(addControl(files.ui.buttonCredit, CREDITS_X, {DIM::BET, DIM::BONUS_GAME})),
      totalBetControl_(addControl(files.ui.buttonBet, TOTAL_BET_X, {DIM::BONUS_GAME})),
      spinControl_(addControl(files.ui.buttonSpin, SPIN_X, {})),
      winControl_(addControl(files.ui.buttonWin, WIN_X, {DIM::BET, DIM::BONUS_GAME})),
      pressedSpin_(
          MemoryManager::newImage(spinControl_.face(), files.ui.maskAutoPlay, {SPIN_X, BarControl::TOP})),
      credits_(creditControl_.face()),
      totalBet_(totalBetControl_.face(), TOTAL_BET),
      win_(winControl_.face()),
      autoPlay_(files.ui.autoplayPrompt, [this] { triggerAutoPlay(); }) {
    placeOn(page);
    wireSpinButton();
    wireButtons();
    wireTaps();
    scope_.onKey([this](Key key) { return onKey(key); });
    scope_.listen<PurchaseMessage>([this](const PurchaseMessage& message) { onPurchase(message); });
    // A voucher's reply can arrive long after its form has been left for a title.
    scope_.listen<VoucherRedeemed>(
        [this](const VoucherRedeemed& voucher) { credits_.show(voucher.voucherCredits); });
}

void GamePanel::dimButtons(DIM situation) {
    // Checked before anything changes, so a bad value leaves the panel as it was. The test relies
    // on ALL being the first enumerator and BONUS_GAME the last.
    if (situation < DIM::ALL || situation > DIM::BONUS_GAME) {
        throw std::invalid_argument("not a defined ui situation for dim buttons");
    }
    situation_ = situation;
    for (BarControl& control : controls_) {
        control.dim(situation);
    }
}

void GamePanel::checkCredits() {
    // A bet that equals the available credits is accepted: with 30 shown and 20 on the win meter,
    // a total bet of 50 answers okCredits.
    send(totalBet() > availableCredits() ? Id::noCredits : Id::okCredits);
}

// Moving the win.

void GamePanel::collectWin() {
    const auto report = [this] {
        if (manner_.reportsCollect) {
            send(Id::winCollected);
        }
    };
    // Asks for the coming value, since a zoom under way still shows the old one: a win that is
    // just zooming in from zero must be collected too.
    if (win_.comingValue() == Credits::zero()) {
        // Not at once: the caller starts to wait for the answer only after this call.
        scope_.after(0ms, report);
        return;
    }
    // Stored before the flight starts, so that the balance already holds the win if the app ends
    // on the way.
    grantWin(win_.comingValue());
    win_.flyToCredits().then([this] { landWin(); }).wait(WinMeter::RECOVERY_TIME).then(report);
}

void GamePanel::takeHalf() {
    if (win_.value() <= Credits{1}) {
        send(Id::takeHalf);
        return;
    }
    const Credits half = largerHalf(win_.value());
    // The half leaves the meter and enters the stored balance before the flight, which only
    // carries the picture of it. The rest stays on the win meter, so landCredits() is used here
    // and not landWin(), which would empty it.
    win_.add(-half);
    credits_.grant(half);
    win_.flyToCredits().then([this, half] {
        landCredits(half);
        send(Id::takeHalf);
    });
}

std::optional<Credits> GamePanel::takeHalfFg(const SoundName& sound) {
    if (win_.value() <= Credits{1}) {
        // The message is sent here as well, so only the empty result tells the caller that there
        // is nothing to store.
        send(Id::takeHalf);
        return std::nullopt;
    }
    const Credits half = largerHalf(win_.value());
    play(sound);
    win_.burstTo(win_.value() - half).then([] { send(Id::takeHalf); });
    return half;
}

Credits GamePanel::takeWinFeatureGame(const SoundName& sound) {
    const auto report = [] { send(Id::takeFeatureWinComplete); };
    if (win_.value() == Credits::zero()) {
        scope_.after(0ms, report);
        return Credits::zero();
    }
    play(sound);
    win_.burstTo(Credits::zero()).then(report);
    return win_.value();
}

/// Sees to it that `win` is stored, of which a collect under way may have stored a part.
void GamePanel::grantWin(Credits win) {
    // Grants only the difference from what was granted before. A collect of 100 stores 100; if the
    // meter stands at 120 on landing, the second call stores the missing 20.
    credits_.grant(win - std::exchange(grantedWin_, win));
}

/// The meter goes over as it stands by now, which may be more than when it set off.
void GamePanel::landWin() {
    grantWin(win_.value());
    win_.set(Credits::zero());
    // Shows the whole amount, late additions included, and sets grantedWin_ back to zero. If that
    // kept 100, a next win of 100 would add nothing to the balance.
    landCredits(std::exchange(grantedWin_, Credits::zero()));
}

// Only shows the amount, which the callers have granted by now.
void GamePanel::landCredits(Credits amount) {
    credits_.show(amount);
    win_.recover();
    AudioManager::play(files_.audioPathGameUi.cashOut);
}

void GamePanel::onPurchase(const PurchaseMessage& message) {
    if (message.id == PurchaseMessage::Id::purchaseValid) {
        credits_.countUp(message.credits, COUNT_UP_TIME);
    } else if (message.id == PurchaseMessage::Id::latePurchase) {
        // A late purchase ends autoplay and appears at once, where a valid one counts up over
        // three seconds.
        hideAutoPlay();
        credits_.show(message.credits);
    }
}

// Spinning.

bool GamePanel::triggerAutoPlay() {
    if (!isAutoPlay()) {
        return false;
    }
    forceSpinButton();
    // Tells that autoplay is on, not that a spin was sent: the gap may have held it back.
    return true;
}

void GamePanel::forceSpinButton() {
    if (!forcedSpinGap_.isActive()) {
        // The gap starts before the message goes out, so a handler that forces another spin in
        // reply finds it active already.
        forcedSpinGap_ = scope_.wait(manner_.forcedSpinGap);
        send(Id::spin);
    }
}

void GamePanel::pressSpin() {
    playClick();
    pressedSpin_->setVisible(true);
    // With autoplay on, a press only ends it and arms nothing. Otherwise holding the button may
    // start autoplay, both when idle and during a spin.
    if (isAutoPlay()) {
        hideAutoPlay();
    } else if (isIdle() || situation_ == DIM::SPIN) {
        autoPlay_.arm();
    }
}

void GamePanel::releaseSpin() {
    pressedSpin_->setVisible(false);
    // Decides for clickSpin(), which therefore has to run after the release. A press that left a
    // prompt mark does not spin as well.
    releaseSpins_ = !autoPlay_.takePromptMark();
    autoPlay_.abort();
}

void GamePanel::clickSpin() {
    if (!releaseSpins_) {
        return;
    }
    if (manner_.spinButtonKeepsGap) {
        forceSpinButton();
    } else {
        send(Id::spin);
    }
}

// Building and wiring.

BarControl& GamePanel::addControl(const std::string& picture, float left, std::vector<DIM> dimmedIn) {
    // The deque keeps references to its elements valid when more are appended. The members bound
    // to controls and the button handlers that capture one depend on that, since addBetControl()
    // appends later.
    return controls_.emplace_back(*bar_, picture, left, std::move(dimmedIn));
}

BarControl& GamePanel::addBetControl(const std::string& picture) {
    BarControl& control = addControl(picture, BET_X, {DIM::SPIN, DIM::BONUS_GAME});
    // The win flies over it on its way to the credits.
    winControl_.face().toFront();
    return control;
}

void GamePanel::placeOn(VerticalScroll& page) {
    reelTapArea_->setVisible(false);
    // Hidden, yet still to be hit: the area exists only to catch taps.
    reelTapArea_->setHitTestable(true);
    veil_->setVisible(false);
    veil_->setAlpha(0);
    page.add(reelTapArea_, Layer::animation);
    page.add(root_, Layer::gameUI);
    page.add(veil_, Layer::backgroundRect);
}

void GamePanel::wireSpinButton() {
    pressedSpin_->setVisible(false);
    addPanelButton(spinControl_.plate(), {.onPress = [this] { pressSpin(); },
                                          .onRelease = [this] { releaseSpin(); },
                                          .onClick = [this] { clickSpin(); },
                                          .dims = false});
}

void GamePanel::wireButtons() {
    const auto exit = [this] {
        // Asked again at the click, because the situation may have changed since the press.
        if (isIdle()) {
            reportPress(Id::exit);
        }
    };
    const auto whenIdle = [this] { return isIdle(); };
    const auto whenWinIsOffered = [this] { return win_.value() != Credits::zero() && selector_.isShown(); };
    addBarButton(exitControl_, whenIdle, exit);
    addBarButton(winControl_, whenWinIsOffered, [this] { reportPress(Id::collect); });

    const auto click = [this] { playClick(); };
    addPanelButton(selector_.collectButton(), {.onPress = click, .onClick = [] { send(Id::collect); }});
    addPanelButton(selector_.doubleUpButton(), {.onPress = click, .onClick = [] { send(Id::doubleUp); }});
}

void GamePanel::wireTaps() {
    reportTaps(*reelTapArea_, Id::bgSpin);
    addTapTarget(creditControl_.plate(), [this] {
        if (isIdle()) {
            send(Id::credits);
        }
    });
    addTapTarget(rankBadge_.plate(), [this] {
        if (isIdle()) {
            // Both a start that is still armed and an autoplay that is running are ended, so that
            // no spin starts behind the popup.
            autoPlay_.abort();
            hideAutoPlay();
            Leaderboard::showPopup();
        }
    });
    addTapTarget(autoPlay_.prompt(), [this] {
        if (isAutoPlay()) {
            hideAutoPlay();
        }
    });
}

// The condition governs only the sound and the pressed look. The click calls onClick whatever the
// condition answered, so an action that depends on the situation has to test it itself, as the
// exit does.
void GamePanel::addBarButton(BarControl& control, std::function<bool()> respondsNow,
                             std::function<void()> onClick) {
    const auto press = [this, &control, respondsNow = std::move(respondsNow)] {
        if (respondsNow()) {
            playClick();
            control.setPressed(true);
        }
    };
    addPanelButton(control.plate(), {.onPress = press,
                                     .onRelease = [&control] { control.setPressed(false); },
                                     .onClick = std::move(onClick),
                                     .dims = false});
}

/// A release is heard in every situation, so that no button stays down.
void GamePanel::addPanelButton(Node& node, Button button) {
    // Both actions must be set, since the wrapper calls them without a test for an empty function.
    // Each is moved into its wrapper before the wrapper takes its place, and it asks
    // takesTouches() at the time of the touch.
    for (std::function<void()>* action : {&button.onPress, &button.onClick}) {
        *action = [this, act = std::move(*action)] {
            if (takesTouches()) {
                act();
            }
        };
    }
    addButton(scope_, node, std::move(button));
}

void GamePanel::addTapTarget(Node& target, std::function<void()> action) {
    scope_.onTap(target, [this, action = std::move(action)](const Tap&) {
        // All tap targets share one gate. While it is closed a tap does nothing, but the handler
        // still answers true.
        if (tapGateOpen_) {
            action();
        }
        return true;
    });
}

void GamePanel::reportTaps(Node& target, Id id) {
    addTapTarget(target, [this, id] {
        if (manner_.tapDelay == Millis::zero()) {
            send(id);
            return;
        }
        // With a delay of 200 ms, a second tap 100 ms after the first is dropped, on whichever
        // target it lands. The gate opens again just before the message is sent.
        tapGateOpen_ = false;
        scope_.after(manner_.tapDelay, [this, id] {
            tapGateOpen_ = true;
            send(id);
        });
    });
}

void GamePanel::reportPress(Id id) {
    autoPlay_.abort();
    send(id);
}

bool GamePanel::onKey(Key key) {
    if (key == Key::back) {
        onBackKey();
    }
    // Answers true for every key except the volume keys, and so for the back key even when the
    // panel is not idle and nothing is sent.
    return !isVolumeKey(key);
}

void GamePanel::onBackKey() {
    if (isIdle()) {
        reportPress(Id::exit);
    }
}

void GamePanel::playClick() const {
    AudioManager::play(files_.audioPathGameUi.buttonClick);
}

}  // namespace quenzy
