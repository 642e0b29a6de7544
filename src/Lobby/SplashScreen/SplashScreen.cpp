/*
 * Runs the lobby: it builds the view, ties its controls to the shop, options, info and location
 * screens, and hands the stage to a title and back. While lockUi_ is set, buttons are disabled and
 * tiles and the back key do nothing; a close message or the end of a credit count clears it. On
 * launch the listeners go first, then the view slides out and is dropped, and the title loads once
 * texture memory has drained. On the way back the machine is destroyed, memory drains again, and a
 * new view is built, wired and slid in.
 */
#include "Lobby/SplashScreen/SplashScreen.hpp"

#include "Lobby/Common/ClickButton.hpp"
#include "Lobby/GeoLocate/GeoLocateMessage.hpp"
#include "Lobby/InfoScreen/InfoMessage.hpp"
#include "Lobby/OptionScreen/OptionsMessage.hpp"
#include "Lobby/SplashScreen/FreeCredits.hpp"
#include "Platform/Core/Notices.hpp"
#include "Platform/Runtime.hpp"
#include "Services/Online/CollectData.hpp"
#include "Services/Online/PromotionsManager.hpp"
#include "Services/Online/Vouchers.hpp"
#include "Services/ParticleSystem/ParticleSystem.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr TextStyle LOADING_STYLE{Font::ChicaMono, 45};
constexpr Vec2 LOADING_CORNER{40, 24};
constexpr Vec2 FIREWORK_ORIGIN{200, 300};
constexpr Millis AMBIENT_FADE_IN = 2000ms;

// Also how long a collect keeps the controls locked, since the lock goes when the count ends.
constexpr Millis COLLECT_COUNT_TIME = 5500ms;
constexpr Millis PURCHASE_COUNT_TIME = 3000ms;

// A title and the lobby never hold their pictures at the same time: each waits for the other's to go.
constexpr Millis LAUNCH_DELAY = 250ms;
constexpr Millis LAUNCH_POLL_PERIOD = 300ms;
constexpr double LAUNCH_MEGABYTES = 0.5;
constexpr Millis RETURN_POLL_PERIOD = 500ms;
constexpr double RETURN_MEGABYTES = 5;

// Runs at construction and again after each slide back in, because setIdle stops all effects. Only
// the firework starts here; collect starts the attractor later.
void startEffects() {
    ParticleSystem& effects = ParticleSystem::getInstance();
    for (const EffectName name : {EffectName::Firework, EffectName::Attractor, EffectName::Rain}) {
        effects.doCreate(name);
    }
    effects.start(EffectName::Firework, FIREWORK_ORIGIN);
}

void stopFirework() {
    ParticleSystem::getInstance().stop(EffectName::Firework);
}

}  // namespace

// Members are built in the order of the header, so resourceLoader_ and loadingText_ exist before
// the director whose callbacks and loads use them. The text is made before the view, which goes on
// top of the stage and so lies above it.
SplashScreen::SplashScreen()
    : options_(gameCoreRes_),
      resourceLoader_(gameCoreRes_),
      loadingText_(Stage::root()->make<Text>("loading ...", LOADING_STYLE, LOADING_CORNER)),
      gameDirector_(
          [this](const SymbolSet& symbols) {
              resourceLoader_.verifyContent(symbols.folder, symbols.downloadContent());
          },
          [this](const SymbolSet& symbols) { resourceLoader_.checkAhead(symbols.downloadContent()); }) {
    loadingText_->setVisible(false);
    listen();
    loadSplashScreen();
    Purchase::getInstance().initBilling();
    startEffects();
    AudioManager::loadSound(gameCoreRes_.audioPathGameUi.splashScreenAmbientSound);
    playAmbientSound();
}

// Needs the view that the constructor built. The countdown waits for the end of the fade.
void SplashScreen::fadeIn() {
    view_->fadeIn().then([this] { comeToRest(); });
}

// What the rest of the app tells the lobby

void SplashScreen::listen() {
    unlockOn<OptionsMessage>(OptionsMessage::Id::optionsClose);
    unlockOn<InfoMessage>(InfoMessage::Id::infoClose);
    unlockOn<GeoLocateMessage>(GeoLocateMessage::Id::geoLocateClose);
    scope_.listen<PurchaseMessage>([this](const PurchaseMessage& message) { onPurchase(message); });
    scope_.listen<SetActiveSplashScreen>([this] { setActiveSplashScreen(); });
    scope_.listen<VoucherRedeemed>([this] {
        if (view_) {
            view_->balance().reload();
        }
    });
    scope_.listen<AppResumed>([this] {
        if (view_) {
            playAmbientSound();
        }
    });
}

template <typename Message>
void SplashScreen::unlockOn(typename Message::Id close) {
    // A message of this type with an id other than its close locks the controls, so they are
    // locked even if the screen was not opened through lockFor.
    scope_.listen<Message>([this, close](const Message& message) { lockUi_ = message.id != close; });
}

// The close unlocks with or without a view, since the lock outlives the view. The other two need a
// balance on show: a valid purchase is counted up, a late one just reloads the figure.
void SplashScreen::onPurchase(const PurchaseMessage& message) {
    using Id = PurchaseMessage::Id;
    if (message.id == Id::purchaseClosed) {
        lockUi_ = false;
    } else if (view_ && message.id == Id::purchaseValid) {
        countUpCredits(message.credits, PURCHASE_COUNT_TIME);
    } else if (view_ && message.id == Id::latePurchase) {
        view_->balance().reload();
    }
}

// The controls

void SplashScreen::loadSplashScreen() {
    // This would destroy an earlier view but leave its listeners, so it is called only when there
    // are none: at construction, or after launch has removed them.
    view_.emplace(gameCoreRes_);
    addListeners();
}

void SplashScreen::addListeners() {
    const auto onClick = [this](const std::shared_ptr<Node>& button, std::function<void()> action) {
        addButton(*button, clickButton(gameCoreRes_, std::move(action)));
    };
    const LobbyView::Buttons& buttons = view_->buttons();
    onClick(buttons.buyCredits, [this] { lockFor([] { Purchase::getInstance().startPurchase(); }); });
    onClick(buttons.options, [this] { lockFor([this] { options_.openOptions(); }); });
    onClick(buttons.tournament, [] { PromotionsManager::createTournamentButtonPromotion().run(); });
    onClick(buttons.about, [this] { lockFor([this] { infoScreen_.showInfoScreen(gameCoreRes_); }); });
    onClick(buttons.locate, [this] { lockFor([this] { geoLocate_.showGeoLocate(gameCoreRes_); }); });
    onClick(buttons.exit, [this] { popUpQuitApplication(); });
    addButton(view_->collectButton().green(),
              {.onClick = [this] { collect(); }, .dims = false, .clicksOnCancel = true});

    for (const auto& tile : view_->gameList().titles()) {
        addTile(*tile.picture, [this, title = tile.key] { launch(title); });
    }
    // Promotions are run directly rather than through lockFor, so the lobby sets no lock and
    // leaves its firework on.
    for (const auto& tile : view_->gameList().promotions()) {
        addTile(*tile.picture, [promotion = tile.promotion] { promotion.run(); });
    }
    listeners_.onKey([this](Key pressed) { return key(pressed); });
}

void SplashScreen::removeListeners() {
    listeners_.cancelAll();
}

// Replaces any isEnabled that the caller has set. The lock is read whenever the button asks, not
// once at wiring.
void SplashScreen::addButton(Node& node, Button button) {
    button.isEnabled = [this] { return !lockUi_; };
    quenzy::addButton(listeners_, node, std::move(button));
}

void SplashScreen::addTile(Node& node, std::function<void()> onTap) {
    listeners_.onTap(node, [this, onTap = std::move(onTap)](const Tap&) {
        if (!lockUi_) {
            onTap();
        }
        // A locked tap gets the same answer as an open one; only its action is left out.
        return true;
    });
}

// Back is answered with true even while locked, so it is used up without a dialog; a volume key is
// answered with false.
bool SplashScreen::key(Key key) {
    if (key == Key::back && !lockUi_) {
        popUpQuitApplication();
    }
    return !isVolumeKey(key);
}

// The lock is set before the screen opens, so that a close message sent from within open() is not
// overwritten. The listeners set up in listen() lift it.
void SplashScreen::lockFor(const std::function<void()>& open) {
    stopFirework();
    lockUi_ = true;
    open();
}

// The lock set here is lifted by the completion that countUpCredits passes on, when the count of
// 5.5 seconds is over.
void SplashScreen::collect() {
    stopFirework();
    countUpCredits(collectFreeCredits(), COLLECT_COUNT_TIME);
    lockUi_ = true;
    view_->collectButton().startCountdown();

    ParticleSystem::getInstance().start(EffectName::Attractor);
    // The shop's coin rain plays it too; neither keeps it once it has sounded.
    AudioManager::playPassing(gameCoreRes_.audioPathEffects.coins);
    if (!MemoryManager::isSimulator()) {
        CollectData::sendUserData(scope_);
    }
}

void SplashScreen::countUpCredits(Credits amount, Millis duration) {
    view_->balance().countUpCredits(amount, duration, [this] { lockUi_ = false; });
}

void SplashScreen::popUpQuitApplication() {
    const auto answer = [](std::optional<int> button) {
        // Buttons count from 1 in the order given, so 1 is OK. Cancel, or an answer without a
        // button, leaves the app running.
        if (button == 1) {
            Runtime::getInstance().quit();
        }
    };
    Dialogs::getInstance().showAlert(
        {"Quit Orvalt Quenzy", "Do you really want to close this application?", {"OK", "Cancel"}},
        scope_.bind(answer));
}

void SplashScreen::playAmbientSound() const {
    AudioManager::play(gameCoreRes_.audioPathGameUi.splashScreenAmbientSound,
                       {.loops = LOOP_FOREVER, .fadeIn = AMBIENT_FADE_IN});
}

// To a title and back

void SplashScreen::launch(std::string_view title) {
    // The title is copied into the closure, because load runs after the view and its tiles are
    // gone and a string_view into them would dangle.
    const auto load = [this, activeMachine = ActiveMachineData{std::string(title)}] {
        Audio::getInstance().stopAll();
        gameDirector_.load(activeMachine, options_.getSettings(), gameCoreRes_, loadingText_);
        gameDirector_.setActiveMachineData(activeMachine);
    };
    isAway_ = true;
    // Decoded and checked while the lobby slides away and the texture memory drains, they hold none of it.
    gameDirector_.prefetch(std::string(title), gameCoreRes_);
    // Cut before the slide, so that a second tap on a moving tile cannot start another launch.
    removeListeners();
    loadingText_->setVisible(true);
    // Two chains run side by side from here. This one checks texture memory from 250 ms on; the
    // slide-out below ends in setIdle, which drops the view and so lets the memory fall below the
    // limit.
    poll_.after(LAUNCH_DELAY,
                [this, load] { whenTexturesBelow(LAUNCH_MEGABYTES, LAUNCH_POLL_PERIOD, load); });
    view_->slideOut().then([this] { setIdle(); });
    stopFirework();
}

// Runs when the slide-out has ended, since the view must last as long as it is seen moving.
void SplashScreen::setIdle() {
    view_.reset();
    ParticleSystem::getInstance().stopAll();
    AudioManager::stop(gameCoreRes_.audioPathGameUi.splashScreenAmbientSound);
}

void SplashScreen::setActiveSplashScreen() {
    // In sight, the lobby has nothing to come back from. Built again over itself, it would keep its
    // old listeners and, on a launch under way, its own pictures, which the launch waits to see go.
    if (!isAway_) {
        return;
    }
    LobbyView::prefetchPictures(gameCoreRes_);
    loadingText_->setVisible(true);
    loadingText_->toFront();
    // The wait below depends on this: the title's textures must go before memory can fall under
    // the limit.
    gameDirector_.destroyMachine();
    whenTexturesBelow(RETURN_MEGABYTES, RETURN_POLL_PERIOD, [this] {
        // Cleared only now, so a request that comes during the wait is let through and merely
        // starts the wait afresh.
        isAway_ = false;
        loadSplashScreen();
        setVisible();
    });
}

// The sound begins with the slide, but effects and countdown wait until the view has arrived.
void SplashScreen::setVisible() {
    playAmbientSound();
    view_->slideIn().then([this] {
        startEffects();
        comeToRest();
    });
}

void SplashScreen::comeToRest() {
    view_->collectButton().startCountdown();
    Purchase::getInstance().prefetch();
}

// Launch and return share poll_, so a new wait replaces the one under way: a return asked for
// during a launch also calls off the pending load.
void SplashScreen::whenTexturesBelow(double megabytes, Millis period, std::function<void()> action) {
    poll_.cancelAll();
    poll_.every(period, [this, megabytes, action = std::move(action)] {
        if (MemoryManager::textureMegabytes() < megabytes) {
            // Cancelled before the action, so that it runs once and a wait it might start itself
            // is not cancelled with the old one.
            poll_.cancelAll();
            action();
        }
    });
}

}  // namespace quenzy
