/*
 * Owns the one running title and decides when it is built, saved and taken down. A load is sent by
 * name to the title's own load function and from there to `loadTitle`, which builds at once if the
 * files came with the app, and otherwise waits for content events and builds when loading is
 * complete. Either way `build` first drops the title that was running, which saves its credits.
 * Suspend, resume and exit events save the credits again, stop the sound and count openings of the
 * app.
 */
#include "Titles/GameDirector.hpp"

#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Platform/Audio/Audio.hpp"
#include "Platform/System/Device.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Titles/Data/TitleData.hpp"
#include "Titles/TitleList.hpp"

namespace quenzy {
namespace {

/// A resume after more processor time than this counts as another opening of the app.
constexpr double LONG_ABSENCE_SECONDS = 120;

// The key is a title's own or, for the app as a whole, `GAME_MACHINE`.
void countOpening(std::string_view key) {
    MeterStore::getInstance().addToMeter(key, MeterStore::METER_GAME_OPENED, 1);
}

}  // namespace

GameDirector::GameDirector(VerifyContent verifyContent, VerifyContent checkAhead)
    : verifyContent_(std::move(verifyContent)), checkAhead_(std::move(checkAhead)) {
    scope_.listen<AppSuspended>([this] { onSuspend(); });
    scope_.listen<AppResumed>([this] { onResume(); });
    scope_.listen<AppExiting>([this] { onExit(); });
}

GameDirector::~GameDirector() = default;

// The title list holds a pointer to one of the member functions below, and the call goes through
// it.
void GameDirector::load(const ActiveMachineData& activeMachine, const OptionSettings& options,
                        const GameCoreRes& gameCoreRes, const std::shared_ptr<Node>& loadingText) {
    (this->*playableTitle(activeMachine.name).load)(options, gameCoreRes, loadingText, activeMachine);
}

// This function and the seven after it differ only in the key that they pass on.
void GameDirector::loadTarnekh(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                               const std::shared_ptr<Node>& loadingText,
                               const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::TARNEKH, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadOstrevin(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                                const std::shared_ptr<Node>& loadingText,
                                const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::OSTREVIN, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadBravlet(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                               const std::shared_ptr<Node>& loadingText,
                               const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::BRAVLET, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadChezzaro(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                                const std::shared_ptr<Node>& loadingText,
                                const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::CHEZZARO, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadVelmorra(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                                const std::shared_ptr<Node>& loadingText,
                                const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::VELMORRA, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadQuimbly(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                               const std::shared_ptr<Node>& loadingText,
                               const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::QUIMBLY, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadSablinor(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                                const std::shared_ptr<Node>& loadingText,
                                const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::SABLINOR, options, gameCoreRes, loadingText, activeMachine);
}

void GameDirector::loadTazzuko(const OptionSettings& options, const GameCoreRes& gameCoreRes,
                               const std::shared_ptr<Node>& loadingText,
                               const ActiveMachineData& activeMachine) {
    loadTitle(TitleKey::TAZZUKO, options, gameCoreRes, loadingText, activeMachine);
}

/// Tarnekh and Ostrevin come with the game and are built at once; the others wait for their files.
void GameDirector::loadTitle(std::string_view key, const OptionSettings& options,
                             const GameCoreRes& gameCoreRes, const std::shared_ptr<Node>& loadingText,
                             const ActiveMachineData& activeMachine) {
    const PlayableTitle& title = playableTitle(key);
    const TitleData& data = titleData(key);
    // May run long after this call has returned. The machine data and the loading text are
    // therefore copied, but `options` and `gameCoreRes` are held by reference and must live until
    // the title is built.
    const auto buildTitle = [=, this, &title, &data, &options, &gameCoreRes] {
        // Makes rules of its own and gives them to the title; the set below serves only to look at
        // the symbols and is gone when `loadTitle` returns.
        build(title, {options, gameCoreRes, activeMachine, data.makeRules()});
        if (loadingText) {
            loadingText->setVisible(false);
        }
        // Counted after the build, so a load that is given up on the way does not count as an
        // opening.
        countOpening(activeMachine.name);
    };
    const TitleRules rules = data.makeRules();
    if (rules.symbols->baseDir == ContentDir::Resources) {
        buildTitle();
        return;
    }
    // The listeners must be in place before the check starts, or a completion reported during the
    // check would be missed.
    awaitContent(data, gameCoreRes, buildTitle);
    verifyContent_(*rules.symbols);
}

void GameDirector::prefetch(const std::string& key, const GameCoreFiles& gameCoreRes) const {
    const TitleRules rules = titleData(key).makeRules();
    GenericStateMachine::prefetchOpening(*rules.symbols, gameCoreRes);
    // The check ahead is optional and may be empty. Titles that came with the app have nothing to
    // check.
    if (checkAhead_ && rules.symbols->baseDir != ContentDir::Resources) {
        checkAhead_(*rules.symbols);
    }
}

/// The pictures that the tap asked for ahead were not there yet if the title had to be downloaded.
void GameDirector::awaitContent(const TitleData& data, const GameCoreRes& gameCoreRes,
                                const std::function<void()>& build) {
    // Only the latest load may finish: if a second title is chosen while the first still waits,
    // the first is never built.
    pendingLoad_.cancelAll();
    // A change to the splash screen gives up the waiting load.
    pendingLoad_.listen<SetActiveSplashScreen>([this] { pendingLoad_.cancelAll(); });
    pendingLoad_.listen<ContentDownloaded>([&data, &gameCoreRes] {
        GenericStateMachine::prefetchOpening(*data.makeRules().symbols, gameCoreRes);
    });
    pendingLoad_.listen<LoadingComplete>([this, build] {
        // Stops listening before the build, so that another completion message cannot build the
        // title twice.
        pendingLoad_.cancelAll();
        build();
    });
}

void GameDirector::build(const PlayableTitle& title, TitleSetup setup) {
    dropMachine();  // two titles would answer each other's messages
    machine_ = title.build(std::move(setup));
}

void GameDirector::destroyMachine() {
    if (machine_) {
        // The machine has to live until it has slid out, so it is dropped only afterwards.
        machine_->slideOut().then([this] { dropMachine(); });
    }
}

void GameDirector::dropMachine() {
    // Empties `machine_` before the credits are saved, so the director no longer has a machine
    // while the old one is finishing. Does nothing if there is none.
    if (const auto machine = std::move(machine_)) {
        machine->saveCreditsToDisk();
    }
}

void GameDirector::onSuspend() {
    Audio::getInstance().stopAll();
    if (machine_) {
        // The system may end a suspended app without another word, so the credits are saved now.
        machine_->saveCreditsToDisk();
    }
    lastSuspendedTimestamp_ = Device::getInstance().processorSeconds();
}

void GameDirector::onResume() {
    const double now = Device::getInstance().processorSeconds();
    // A resume with no suspend before it counts as an opening. Otherwise the gap must exceed the
    // limit: after a suspend at 1000, a resume at 1120 does not count and one at 1121 does.
    if (!lastSuspendedTimestamp_ || now - *lastSuspendedTimestamp_ > LONG_ABSENCE_SECONDS) {
        countOpening(MeterStore::GAME_MACHINE);
    }
}

void GameDirector::onExit() {
    if (machine_) {
        // Collecting comes before saving, so that whatever it adds to the credits is saved too.
        machine_->collectOnExit();
        machine_->saveCreditsToDisk();
        Audio::getInstance().stopAll();
    }
}

}  // namespace quenzy
