/*
 * Plays scripted scenes of the game in a real window and collects frame times, idle processor
 * shares, memory and start-up time. Each scene builds its own App on the shared rig, steps it
 * frame by frame, and passes its SceneFigures to the rig for the frames that are to count. The
 * scenes with scripted play hold a weak pointer to the title and read its state to decide when to
 * tap. measureWindow fixes the order: the display comes before the rig, and the fireworks come
 * first because they also time the first frame.
 */
#include "Bench/WindowBench.hpp"

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <time.h>

#include "App/App.hpp"
#include "Bench/BenchTitle.hpp"
#include "Bench/Resident.hpp"
#include "Bench/Rig.hpp"
#include "Bench/VirtualDisplay.hpp"
#include "Engine/GameCore/GameUi.hpp"
#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Runtime.hpp"
#include "Platform/Sdl/DesktopDevice.hpp"
#include "Platform/Sdl/SdlAudioDevice.hpp"
#include "Platform/Sdl/SdlGraphics.hpp"
#include "Platform/Sdl/Window.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Rigging/ForcedDraws.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Titles/Data/TitleData.hpp"
#include "Titles/GameDirector.hpp"

namespace quenzy {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr Vec2 SPIN_BUTTON{728, 560};
// Counts measured frames, not passes of the loop: frames that are played without the scene do not
// bring a scene nearer to its end.
constexpr int SCENE_FRAMES = 600;
constexpr int SALVO_FRAMES = 420;
constexpr int LOBBY_ENTRY_FRAMES = 150;
constexpr int TITLE_ENTRY_FRAMES = 150;
constexpr int BONUS_SHOW_FRAMES = 420;
constexpr int BONUS_SHOWS = 2;
constexpr Vec2 HIGHER_MULTIPLIER{630, 215};
constexpr Vec2 OK_BUTTON{400, 560};
/// Until Tarnekh's OK button has risen.
constexpr int OK_RISE_FRAMES = 200;
/// Between two presses in the feature games, for the bench as for a player.
constexpr int PRESS_GAP_FRAMES = 30;
constexpr int SALVOS = 3;
constexpr std::chrono::seconds IDLE_TIME{5};

double processorSeconds() {
    // This clock adds up the time of all threads of the process, so a share worked out from it
    // includes audio and loader threads and could exceed 1.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Waits for the player, with the game's own pacing; answers the share of a core that it takes.
double idleShare(Rig& rig) {
    const double processorAtStart = processorSeconds();
    const Clock::time_point start = Clock::now();
    Clock::time_point due = start;
    while (Clock::now() - start < IDLE_TIME) {
        rig.frame();
        // The next deadline follows from the last one, not from the current time, so one late
        // frame does not push back all that come after it.
        due += std::chrono::duration_cast<Clock::duration>(FRAME_TIME);
        std::this_thread::sleep_until(due);
    }
    // For example, 0.25 s of processor time over 5 s of wall time gives 0.05, a twentieth of a
    // core.
    return (processorSeconds() - processorAtStart) /
           std::chrono::duration<double>(Clock::now() - start).count();
}

SceneFigures fireworks(Rig& rig, const AppSettings& settings, WindowFigures& figures,
                       Clock::time_point started) {
    SceneFigures scene{.scene = "fireworks"};
    for (int salvo = 0; salvo < SALVOS; ++salvo) {
        // A new App for each salvo plays the lobby's entrance again. It is destroyed at the end of
        // the pass, before the next one is built.
        const App app(settings, {});
        if (salvo == 0) {
            rig.frame();
            figures.firstFrame = Rig::millisSince(started);
        }
        // The entrance is played without the scene, so its frames stay out of the averages.
        rig.frames(LOBBY_ENTRY_FRAMES);
        for (int i = 0; i < SALVO_FRAMES; ++i) {
            rig.frame(&scene);
        }
        if (salvo == 0) {
            // A fresh data folder has the free collect due, so its button pulses.
            figures.idleShares.emplace_back("lobby, collect due", idleShare(rig));
        }
    }
    // Until here the scene holds sums; averaged() divides them by the frame count, so it must be
    // called once, at the end, with at least one frame counted.
    return scene.averaged();
}

SceneFigures spinningReels(Rig& rig, const AppSettings& settings, WindowFigures& figures) {
    SceneFigures scene{.scene = "spinning reels"};
    // The app owns it, and must be the last to let go of it.
    std::weak_ptr<BenchTitle> bench;
    const App app(settings, [&] {
        auto title = std::make_shared<BenchTitle>(TitleKey::CHEZZARO, std::vector<std::vector<int>>{},
                                                  &figures.titleBuild);
        bench = title;
        return title;
    });
    // Locks the weak pointer anew on each call and keeps no share afterwards. It may be called
    // only while app is alive, since the lock would otherwise give null.
    const auto title = [&bench]() -> GenericStateMachine& { return bench.lock()->title(); };
    rig.frames(TITLE_ENTRY_FRAMES);
    figures.idleShares.emplace_back("Chezzaro at rest", idleShare(rig));
    for (int frame = 0; scene.frames < SCENE_FRAMES; ++frame) {
        // Guards against a title that never spins. The limit is 100 * 600 = 60000 passes, far more
        // than the 600 measured frames need even with long waits between spins.
        if (frame == 100 * SCENE_FRAMES) {
            throw std::runtime_error("Chezzaro's reels did not turn");
        }
        const State state = title().currentState();
        if (isWaitingForSpin(state)) {
            rig.tap(SPIN_BUTTON, &scene);
        } else if (state == State::SPIN_REELS_RS) {
            rig.frame(&scene);
        } else {
            // Frames between spins, such as those of a win, are played but not measured, so that
            // the scene stays one of turning reels.
            rig.frame();
        }
    }
    // Taken while app still holds the title and its pictures; after this function returns, the
    // title is gone.
    figures.gameResident = residentMegabytes();
    // Adds the pictures to the figure that measureWindow took before any App existed. Together
    // they estimate what a bare loop with the same pictures would occupy.
    figures.bareResident += static_cast<double>(rig.pictureBytes()) / 1e6;
    return scene.averaged();
}

SceneFigures bonusShow(Rig& rig, const AppSettings& settings) {
    const std::vector<int> stops = bonusStops(TitleKey::VELMORRA);
    SceneFigures scene{.scene = "bonus show"};
    double buildTime = 0;
    std::weak_ptr<BenchTitle> bench;
    const App app(settings, [&] {
        // The title gets the same stops once per show, so each of the two spins lands on the
        // bonus.
        auto title =
            std::make_shared<BenchTitle>(TitleKey::VELMORRA, std::vector(BONUS_SHOWS, stops), &buildTime);
        bench = title;
        return title;
    });
    const auto state = [&bench] { return bench.lock()->title().currentState(); };
    rig.frames(TITLE_ENTRY_FRAMES);
    for (int show = 0; show < BONUS_SHOWS; ++show) {
        frameUntil(
            rig, [&] { return isWaitingForSpin(state()); }, "Velmorra to wait for a spin");
        rig.tap(SPIN_BUTTON);
        // The wait for the reels to turn must come before the wait for them to settle. Straight
        // after the tap the state may not be SPIN_REELS_RS yet, and the second wait would then end
        // at once.
        frameUntil(
            rig, [&] { return state() == State::SPIN_REELS_RS; }, "Velmorra's reels to turn");
        frameUntil(
            rig, [&] { return state() != State::SPIN_REELS_RS; }, "Velmorra's reels to settle");
        // The show plays over the win that the reels have just settled on.
        for (int i = 0; i < BONUS_SHOW_FRAMES; ++i) {
            rig.frame(&scene);
        }
    }
    return scene.averaged();
}

/// A title built alone and waiting for its first spin, as it stands once its entrance has played.
void titleAtRest(Rig& rig, const AppSettings& settings, std::string_view key, const std::string& name,
                 WindowFigures& figures) {
    // BenchTitle needs somewhere to put its build time. It is dropped here, because the reported
    // figure is the one from the spinning reels. Being declared before app, it outlives the title.
    double buildTime = 0;
    const App app(settings, [&] {
        return std::make_shared<BenchTitle>(key, std::vector<std::vector<int>>{}, &buildTime);
    });
    rig.frames(TITLE_ENTRY_FRAMES);
    figures.idleShares.emplace_back(name + " at rest", idleShare(rig));
}

// Covers the states of the feature spins themselves. The award and bonus screens that a retrigger
// brings up are not among them, so the loop in featureGames lets those through separately.
bool isInFeatureGames(State state) {
    using enum State;
    for (const State feature :
         {FEATURE_GAME_READY, SND_SERVER_FG, CHECK_GAMES_FG, SPIN_REELS_FG, ANIMATE_READY_FG,
          WINLINE_ACTIVE_FG, ANIMATE_SYMBOLS_FG, CANCEL_ANIMATION_FG, HIDE_ANIMATED_WINLINE_FG,
          SHOW_CHOICES_FG, WIN_FEATURE_GAME, CANCEL_ANIMATION_FG_NOSPIN}) {
        if (state == feature) {
            return true;
        }
    }
    return false;
}

/// Tarnekh's feature games, banner and all: the choice is made, and each feature spin pressed as it comes.
SceneFigures featureGames(Rig& rig, const AppSettings& settings) {
    const std::vector<int> stops = bonusStops(TitleKey::TARNEKH);
    SceneFigures scene{.scene = "feature games"};
    double buildTime = 0;
    std::weak_ptr<BenchTitle> bench;
    const App app(settings, [&] {
        auto title =
            std::make_shared<BenchTitle>(TitleKey::TARNEKH, std::vector<std::vector<int>>{stops}, &buildTime);
        bench = title;
        return title;
    });
    const auto state = [&bench] { return bench.lock()->title().currentState(); };
    rig.frames(TITLE_ENTRY_FRAMES);
    frameUntil(
        rig, [&] { return isWaitingForSpin(state()); }, "Tarnekh to wait for a spin");
    rig.tap(SPIN_BUTTON);
    frameUntil(
        rig, [&] { return state() == State::SHOW_CHOICES; }, "Tarnekh to offer the win");
    // The same button takes the win that is offered, which leads on to the choice.
    rig.tap(SPIN_BUTTON);
    frameUntil(
        rig, [&] { return state() == State::BONUS_GAME_OPEN; }, "Tarnekh's choice to open");
    rig.tap(HIGHER_MULTIPLIER);
    frameUntil(
        rig, [&] { return state() == State::SHOW_WIN_BG; }, "Tarnekh to show its award");
    // The state changes before the button has finished rising, so a tap sent straight away could
    // miss it.
    rig.frames(OK_RISE_FRAMES);
    rig.tap(OK_BUTTON);
    frameUntil(
        rig, [&] { return isInFeatureGames(state()); }, "Tarnekh's feature games");
    constexpr int MOST_FRAMES = 60 * FRAMES_PER_SECOND;
    // Ends at 600 measured frames, after 60 seconds' worth of passes, or when the series is over,
    // whichever comes first. The scene can therefore hold fewer than 600 frames.
    for (int frame = 0; scene.frames < SCENE_FRAMES && frame < MOST_FRAMES; ++frame) {
        const State now = state();
        // Presses fall on multiples of 30 only: a state that becomes ready at pass 31 is pressed
        // at pass 60. These taps are not given the scene, so they are not measured.
        if (frame % PRESS_GAP_FRAMES == 0 &&
            (now == State::FEATURE_GAME_READY || now == State::SHOW_CHOICES_FG)) {
            rig.tap(SPIN_BUTTON);
        } else if (frame % PRESS_GAP_FRAMES == 0 && now == State::SHOW_WIN_BG) {
            rig.tap(OK_BUTTON);  // a retrigger's award
        }
        // The state is read again, because a tap just above may have moved the game on since now
        // was taken.
        if (!isInFeatureGames(state()) && state() != State::SHOW_WIN_BG && state() != State::SHOW_BONUS &&
            state() != State::BONUS_GAME_OPEN && state() != State::OPEN_FEATURE_GAME) {
            break;  // the series is over
        }
        rig.frame(&scene);
    }
    return scene.averaged();
}

}  // namespace

double WindowFigures::idleCoreShare() const {
    // Starting from 0 means that no idle shares give 0.
    double worst = 0;
    for (const auto& [scene, share] : idleShares) {
        worst = std::max(worst, share);
    }
    return worst;
}

double WindowFigures::frameRatio() const {
    double worst = 0;
    for (const SceneFigures& scene : scenes) {
        // A ratio of 3 ms for the game to 2.5 ms for the bare loop is 1.2, so the largest ratio is
        // the worst.
        worst = std::max(worst, scene.ratio());
    }
    return worst;
}

WindowFigures measureWindow(const fs::path& scratch, Clock::time_point started) {
    // Both loops draw as fast as they can: a wait for the display would make every frame alike.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // If the display takes 2 s to start and the first frame comes 3 s after the program's start,
    // moving started by 2 s makes the figure 1 s.
    const Clock::time_point beforeDisplay = Clock::now();
    const VirtualDisplay display;
    // The game's start is timed without the display that the bench starts for it.
    started += Clock::now() - beforeDisplay;
    WindowFigures figures;
    figures.isVirtualDisplay = display.isVirtual();
    // Declared after display, so the rig and its window are gone before a virtual server is
    // stopped.
    Rig rig(scratch / "window");
    figures.renderer = rig.rendererName();
    figures.bareResident = residentMegabytes();
    AppSettings settings;
    // Nothing answers there, so the online services fail at once and stay quiet.
    settings.server = {"127.0.0.1", 9};
    // Must stay the first scene: it times the first frame from started, so anything played earlier
    // would be counted in, and it expects the data folder to be fresh.
    figures.scenes.push_back(fireworks(rig, settings, figures, started));
    figures.scenes.push_back(spinningReels(rig, settings, figures));
    figures.scenes.push_back(bonusShow(rig, settings));
    figures.scenes.push_back(featureGames(rig, settings));
    // The two titles whose scenery moves while they wait: Tarnekh's torches and Sablinor's.
    titleAtRest(rig, settings, TitleKey::TARNEKH, "Tarnekh", figures);
    titleAtRest(rig, settings, TitleKey::SABLINOR, "Sablinor", figures);
    figures.transitions = measureTransitions(rig, settings);
    return figures;
}

}  // namespace quenzy
