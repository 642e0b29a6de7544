#include "Bench/TransitionBench.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "App/App.hpp"
#include "Bench/BenchTitle.hpp"
#include "Bench/Rig.hpp"
#include "Lobby/GeoLocate/GeoLocate.hpp"
#include "Lobby/LoadScreen/LoadScreen.hpp"
#include "Lobby/SplashScreen/SplashScreen.hpp"
#include "Rules/TitleKey.hpp"
#include "server/GameServer.hpp"

namespace quenzy {
namespace {

using enum State;
namespace fs = std::filesystem;

constexpr Vec2 SPIN_BUTTON{728, 560};
constexpr Vec2 TARNEKH_TILE{600, 60};
constexpr Vec2 CHEZZARO_TILE{600, 320};
constexpr Vec2 VELMORRA_TILE{600, 450};
/// The shop's second row, a pack of so many credits.
constexpr Vec2 FIXED_PACK{400, 189};

/// The load screen's 2.7 s to a lobby at rest, and the countdown's first second.
constexpr int START_FRAMES = 225;
/// From a title's build to the end of its entrance.
constexpr int TITLE_ENTRY_FRAMES = 130;
/// From a quit to a lobby at rest: the slide out, the wait for the texture memory and the slide in.
constexpr int RETURN_FRAMES = 200;
/// Long enough for an overlay's entrance, or for a screen to settle after a press.
constexpr int SETTLE_FRAMES = 60;
/// The coin rain that greets a purchase.
constexpr int RAIN_FRAMES = 180;

/// Times each stretch of play by its slowest frame.
class Recorder {
public:
    explicit Recorder(Rig& rig) : rig_(rig) {}

    template <typename Play>
    void operator()(std::string name, Play play) {
        rig_.worstFrame() = {};
        play();
        figures_.transitions.push_back({std::move(name), rig_.worstFrame()});
    }

    TransitionFigures take() { return std::move(figures_); }

private:
    Rig& rig_;
    TransitionFigures figures_;
};

/// All of a title's files where its download would have put them, so that it opens from the lobby at once.
void installContent(const Rig& rig, const std::string& folder) {
    for (const fs::directory_entry& file : fs::directory_iterator(Rig::buildFolder() / "content" / folder)) {
        fs::copy_file(file.path(), rig.folders().documents / file.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
}

bool isPlainWin(const GameResult& result) {
    return !result.bonusTrigger && result.totalWin() > Credits::zero();
}

/// The road that a player takes: the start, the shop, a downloaded title and its spins, back to the
/// lobby, and a title that comes with the game.
void throughTheLobby(Rig& rig, const AppSettings& settings, Recorder& record) {
    installContent(rig, "Chezzaro");
    const GameCoreFiles files;
    ForcedDraws draws;
    std::weak_ptr<LoadScreen> loadScreen;
    std::optional<App> app;
    app.emplace(settings, [&loadScreen] {
        auto screen = std::make_shared<LoadScreen>();
        loadScreen = screen;
        return screen;
    });
    const auto title = [&loadScreen]() -> GenericStateMachine* {
        const auto screen = loadScreen.lock();
        return screen && screen->lobby() != nullptr ? screen->lobby()->gameDirector().machine() : nullptr;
    };
    const auto state = [&title] { return title()->currentState(); };

    record("start-up to the lobby", [&] { rig.frames(START_FRAMES); });
    record("the shop opening", [&] {
        rig.tapPicture(files.splashScreen.buttonBuyCredits);
        rig.frames(SETTLE_FRAMES);
    });
    record("a purchase", [&] {
        rig.tap(FIXED_PACK);
        frameUntil(
            rig, [&] { return rig.showsText("Buy"); }, "the store's sheet");
        rig.tapText("Buy");
        rig.frames(RAIN_FRAMES);
    });
    rig.tapPicture(files.ui.buttonExitApp);
    rig.frames(SETTLE_FRAMES);

    const auto openTitle = [&](const std::string& name, Vec2 tile) {
        record(name, [&] {
            rig.tap(tile);
            frameUntil(
                rig, [&] { return title() != nullptr; }, "a title to open");
            rig.frames(TITLE_ENTRY_FRAMES);
        });
    };
    openTitle("Chezzaro opening, downloaded", CHEZZARO_TILE);
    const std::vector<int> win = stopsWhere(TitleKey::CHEZZARO, isPlainWin);
    draws.stops(win);
    frameUntil(
        rig, [&] { return isWaitingForSpin(state()); }, "Chezzaro to wait for a spin");
    record("the first spin", [&] {
        rig.tap(SPIN_BUTTON);
        frameUntil(
            rig, [&] { return state() == SPIN_REELS_RS; }, "Chezzaro's reels to turn");
        frameUntil(
            rig, [&] { return state() != SPIN_REELS_RS; }, "Chezzaro's reels to settle");
    });
    frameUntil(
        rig, [&] { return state() == SHOW_CHOICES; }, "Chezzaro to offer the win");
    rig.frames(SETTLE_FRAMES);  // while COLLECT and DOUBLE UP rise
    record("a collect", [&] {
        rig.tapPicture(files.ui.buttonCollect);
        frameUntil(
            rig, [&] { return state() == INIT; }, "the win to be collected");
        rig.frames(SETTLE_FRAMES);
    });
    draws.stops(win);
    draws.gamble(false);
    rig.tap(SPIN_BUTTON);
    frameUntil(
        rig, [&] { return state() == SHOW_CHOICES; }, "Chezzaro to offer the next win");
    rig.frames(SETTLE_FRAMES);
    record("the gamble", [&] {
        rig.tapPicture(files.ui.buttonDoubleUp);
        frameUntil(
            rig, [&] { return state() == DOUBLE_UP_OPEN; }, "the gamble to open");
        rig.frames(SETTLE_FRAMES);
        rig.tapPicture(files.doubleUp.red);
        frameUntil(
            rig, [&] { return state() == INIT; }, "the gamble to end");
        rig.frames(SETTLE_FRAMES);
    });
    record("the lobby coming back", [&] {
        rig.frame(nullptr, [] { Input::getInstance().sendKey(Key::back); });
        frameUntil(
            rig, [&] { return rig.showsText("OK"); }, "the question whether to quit");
        rig.tapText("OK");
        frameUntil(
            rig, [&] { return title() == nullptr; }, "Chezzaro to go");
        rig.frames(RETURN_FRAMES);
    });

    openTitle("Tarnekh opening, packaged", TARNEKH_TILE);
    draws.stops(bonusStops(TitleKey::TARNEKH));
    frameUntil(
        rig, [&] { return isWaitingForSpin(state()); }, "Tarnekh to wait for a spin");
    rig.tap(SPIN_BUTTON);
    frameUntil(
        rig, [&] { return state() == SHOW_CHOICES; }, "Tarnekh to offer the win");
    record("Tarnekh's choice", [&] {
        rig.tap(SPIN_BUTTON);
        frameUntil(
            rig, [&] { return state() == BONUS_GAME_OPEN; }, "Tarnekh's choice to open");
        rig.frames(SETTLE_FRAMES);
    });
}

/// A title on its own, from a spin that starts its bonus to a little after the bonus has opened.
void bonusStart(Rig& rig, const AppSettings& settings, Recorder& record, std::string_view key,
                const std::string& name, bool playsInPlace) {
    double buildTime = 0;
    std::weak_ptr<BenchTitle> bench;
    const App app(settings, [&] {
        auto title =
            std::make_shared<BenchTitle>(key, std::vector<std::vector<int>>{bonusStops(key)}, &buildTime);
        bench = title;
        return title;
    });
    const auto state = [&bench] { return bench.lock()->title().currentState(); };
    rig.frames(TITLE_ENTRY_FRAMES);
    frameUntil(
        rig, [&] { return isWaitingForSpin(state()); }, "the title to wait for a spin");
    rig.tap(SPIN_BUTTON);
    frameUntil(
        rig, [&] { return state() == SPIN_REELS_RS; }, "the reels to turn");
    frameUntil(
        rig, [&] { return state() != SPIN_REELS_RS; }, "the reels to settle");
    record(name, [&] {
        if (playsInPlace) {
            // The show plays over the win, and ends with the choice.
            frameUntil(
                rig, [&] { return state() == SHOW_CHOICES; }, "the show to end");
        } else {
            frameUntil(
                rig, [&] { return state() == SHOW_CHOICES; }, "the win to be offered");
            rig.tap(SPIN_BUTTON);
            frameUntil(
                rig, [&] { return state() == BONUS_GAME_OPEN; }, "the bonus game to open");
            rig.frames(SETTLE_FRAMES);
        }
    });
}

/// A title opened for the first time, right after its download from the stand-in server that the game
/// starts for itself, with the files that the build made. Velmorra's files, which its show put in place,
/// go first, as if it had never been downloaded.
void downloadOpening(Rig& rig, AppSettings settings, Recorder& record) {
    for (const fs::directory_entry& file :
         fs::directory_iterator(Rig::buildFolder() / "content" / "Velmorra")) {
        fs::remove(rig.folders().documents / file.path().filename());
    }
    const server::ServerOptions options = server::GameServer::embedded(
        rig.folders().documents.parent_path() / "server", Rig::buildFolder() / "content");
    const server::GameServer standIn(options);
    settings.server = {options.host, static_cast<std::uint16_t>(standIn.port())};
    settings.credential = options.credential;
    std::weak_ptr<LoadScreen> loadScreen;
    const App app(settings, [&loadScreen] {
        auto screen = std::make_shared<LoadScreen>();
        loadScreen = screen;
        return screen;
    });
    const auto hasTitle = [&loadScreen] {
        const auto screen = loadScreen.lock();
        return screen && screen->lobby() != nullptr && screen->lobby()->gameDirector().machine() != nullptr;
    };
    rig.frames(START_FRAMES);
    record("Velmorra, just downloaded", [&] {
        rig.tap(VELMORRA_TILE);
        // The game asks first only where the network is not local or wireless.
        frameUntil(
            rig, [&] { return hasTitle() || rig.showsText("Yes"); }, "the download to start");
        if (rig.showsText("Yes")) {
            rig.tapText("Yes");
        }
        frameUntil(rig, hasTitle, "Velmorra to open after its download");
        rig.frames(TITLE_ENTRY_FRAMES);
    });
}

/// The casino finder opening over the lobby at rest, its outlines read and drawn in the frame of the tap.
void finderOpening(Rig& rig, const AppSettings& settings, Recorder& record) {
    const App app(settings, {});
    rig.frames(START_FRAMES);
    const GameCoreFiles files;
    std::optional<GeoLocate> finder;
    record("the casino finder opening", [&] {
        rig.frame(nullptr, [&] { finder.emplace().showGeoLocate(files); });
        rig.frames(SETTLE_FRAMES);
    });
}

}  // namespace

void WorstFrame::add(double updateTime, double presentTime) {
    ++frames;
    worstUpdate = std::max(worstUpdate, updateTime);
    if (updateTime + presentTime > total) {
        total = updateTime + presentTime;
        update = updateTime;
        present = presentTime;
    }
}

const TransitionFigures::Transition& TransitionFigures::worst() const {
    if (transitions.empty()) {
        throw std::logic_error("no transition has been timed");
    }
    return *std::ranges::max_element(transitions, {},
                                     [](const Transition& each) { return each.worst.total; });
}

std::string TransitionFigures::json() const {
    std::string each;
    for (const auto& [name, frame] : transitions) {
        each += fmt::format(
            "{}\"{}\": {{\"worst_ms\": {:.2f}, \"update_ms\": {:.2f}, \"present_ms\": {:.2f}, "
            "\"worst_update_ms\": {:.2f}, \"frames\": {}}}",
            each.empty() ? "" : ", ", name, frame.total, frame.update, frame.present, frame.worstUpdate,
            frame.frames);
    }
    return fmt::format(
        R"("transition_worst_ms": {:.2f}, "transition_worst_scene": "{}", "transitions": {{{}}})",
        worst().worst.total, worst().name, each);
}

void TransitionFigures::printTable() const {
    fmt::print("\nThe worst frame of each transition, in the same window:\n");
    for (const auto& [name, frame] : transitions) {
        fmt::print(
            "{:<30} {:>8.2f}  ms: {:.2f} of input, game time and sound, {:.2f} to draw, of {} frames; the "
            "slowest update {:.2f} ms\n",
            name, frame.total, frame.update, frame.present, frame.frames, frame.worstUpdate);
    }
    fmt::print("{:<30} {:>8.2f}  ms, in {}\n", "transition_worst_ms", worst().worst.total, worst().name);
}

TransitionFigures measureTransitions(Rig& rig, const AppSettings& settings) {
    Recorder record(rig);
    throughTheLobby(rig, settings, record);
    bonusStart(rig, settings, record, TitleKey::VELMORRA, "Velmorra's show", true);
    bonusStart(rig, settings, record, TitleKey::SABLINOR, "Sablinor's chests", false);
    finderOpening(rig, settings, record);
    downloadOpening(rig, settings, record);
    return record.take();
}

}  // namespace quenzy
