#include "App/App.hpp"

#include "App/OstrevinLeftovers.hpp"
#include "Lobby/LoadScreen/LoadScreen.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Console.hpp"
#include "Services/Persistence/DbError.hpp"

namespace quenzy {
namespace {

constexpr std::size_t EMPTY_LINES_BEFORE_BANNER = 12;

void freeMemory() {
    printLine("*** ORVALT Quenzy: Memory warning received! Trying to free memory ***");
    Textures::getInstance().purge();
}

}  // namespace

App::App(AppSettings settings, const FirstScreen& firstScreen) : services_(std::move(settings)) {
    printLine("{}*** ORVALT Quenzy {} ***", std::string(EMPTY_LINES_BEFORE_BANNER, '\n'), GLOBAL_APP_VERSION);
    MemoryManager::registerWatchdog();
    deleteOstrevinLeftovers();
    bool isOpen = false;
    // A disk that is full, read-only or failing leads to the alert of the last-chance handler.
    ErrorTrap::run([&] { isOpen = openDatabase(); });
    if (isOpen) {
        listen();
        ErrorTrap::run([&] { launch(firstScreen); });
    }
}

bool App::openDatabase() {
    try {
        GameDB::getInstance().open();
        return true;
    } catch (const DbError& error) {
        if (!error.isDamage()) {
            throw;
        }
        failureHandler_.offerToDeleteDatabase(error.what());
        return false;
    }
}

void App::listen() {
    scope_.listen<MemoryWarning>(freeMemory);
    // Keys go to the newest listener first, so this one must be older than any screen's.
    scope_.onKey([](Key key) { return !isVolumeKey(key); });
    scope_.listen<AppExited>([] { GameDB::getInstance().close(); });
}

void App::launch(const FirstScreen& firstScreen) {
    services_.startStores();
    Leaderboard::init();
    PromotionsManager::getInstance().startUpdateData();
    firstScreen_ = firstScreen ? firstScreen() : std::make_shared<LoadScreen>();
    Leaderboard::startUpdate();
}

}  // namespace quenzy
