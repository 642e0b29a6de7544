/*
 * Plays the whole app at random from a seed and checks its books and its leftovers whenever it
 * comes to rest. The run loop alternates a burst of random actions with recover, which gives
 * sensible input until the app is quiet, and then with checkQuiet. Meanwhile the listeners set up
 * for each session price every spin anew and feed the ledger that checkQuiet settles. A session is
 * one life of the app; the ledger, the clock, the data folder and the report outlast it. The flags
 * isQuiet_, isFrozen_ and isStuck_ carry control between these steps.
 */
#include "Soak/Soak.hpp"

#include <fmt/format.h>

#include "App/App.hpp"
#include "Engine/GameCore/GameUi.hpp"
#include "Engine/GameCore/GameUiMessage.hpp"
#include "Lobby/GeoLocate/GeoLocateMessage.hpp"
#include "Lobby/LoadScreen/LoadScreen.hpp"
#include "Lobby/SplashScreen/SplashScreen.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Rules/Expansion.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Online/Vouchers.hpp"
#include "Services/OptionSettings.hpp"
#include "Services/Persistence/SettingsStore.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Soak/BonusDraws.hpp"
#include "Soak/SoakNetwork.hpp"
#include "Soak/StateNames.hpp"
#include "Support/Headless/BuildFolders.hpp"
#include "Support/Headless/Headless.hpp"
#include "Titles/Data/TitleData.hpp"
#include "Titles/TitleList.hpp"

namespace quenzy::soak {
namespace {

/// From any state, sensible input must bring the app to rest within this much game time. The longest
/// honest way there is a bonus with many feature games.
constexpr Millis RECOVERY_BOUND = 10min;
/// However many outcomes come, since bonuses retrigger.
constexpr Millis LONGEST_RECOVERY = 3h;
// One jump of the device's clock in actAnywhere, which also books it as skipped time.
constexpr std::chrono::seconds COLLECT_PERIOD = std::chrono::hours(4);
constexpr Vec2 MIDDLE_OF_REELS{400, 330};
constexpr Vec2 PAGE_HIGH{400, 60};
constexpr Vec2 PAGE_LOW{400, 460};
// The gaps at the start and the end of the pinch that leads out of a zoom: the fingers close from
// 400 to 40.
constexpr float ZOOMED_GAP = 400;
constexpr float FINGERS_GAP = 40;
// Compared between bursts, so a report may end with a few more.
constexpr int MOST_FINDINGS = 10;
constexpr std::string_view VOUCHER_LABEL = "Voucher Code: ";
/// Into the text field beside the label.
constexpr float FIELD_INSET = 40;
// Multiplied by 1 to 50 where a voucher is worth anything, so it grants 100 to 5,000 credits.
constexpr Credits VOUCHER_STEP{100};
constexpr Millis GAMBLE_PATIENCE = 3s;
constexpr int LOBBY_SAMPLES = 30;
constexpr Millis LOBBY_SAMPLE_TIME = 1s;
constexpr int TRIGGERS_PER_TITLE = 4;
// Bounds the search where triggers are rare. A title may then have fewer than four triggers, or
// none, and pressSpin must cope with an empty list.
constexpr int TRIGGER_SEARCH = 400'000;
constexpr double MILLIS_PER_MINUTE = 60'000;
// Must equal the alert's title to the letter: sensibleStep knows the lobby at rest by it, and
// without a match recover would run to its bound there.
constexpr std::string_view QUIT_TITLE = "Quit Orvalt Quenzy";
/// The title without a tile in the lobby.
constexpr std::string_view TILELESS_TITLE = TitleKey::TAZZUKO;
/// Where the casino finder shows its map, and where its page of casinos begins.
constexpr Rect FINDER_MAP{0, 220, 520, 380};
constexpr float FINDER_PAGE_LEFT = 550;
constexpr Millis OVERLAY_SLIDE = 1s;

/// The options as the settings keep them, to tell which values were played.
constexpr std::array<std::pair<std::string_view, bool OptionSettings::*>, 5> OPTIONS{{
    {SettingsStore::SHAKE2SPIN, &OptionSettings::shake2spin},
    {SettingsStore::SOUND, &OptionSettings::sound},
    {SettingsStore::BACKLIGHT, &OptionSettings::backlight},
    {SettingsStore::TOUCH2SPIN, &OptionSettings::touch2spin},
    {SettingsStore::TURBO, &OptionSettings::turbo},
}};

/// The buttons that a careful player takes to leave an alert without leaving anything else.
constexpr std::array<std::string_view, 4> SENSIBLE_ANSWERS{"Cancel", "OK", "Close", "No"};

// Joins several lambdas into one callable, so that std::visit picks the one whose parameter fits
// the held alternative.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Tries random stops on the regular reels until enough of them trigger a bonus. The search draws
// from the soak's own generator, so it also shifts every later random choice of the run.
std::vector<std::vector<int>> findTriggers(const TitleRules& rules, std::mt19937_64& random) {
    std::vector<std::vector<int>> triggers;
    if (!rules.bonusLogic) {
        return triggers;
    }
    const ReelStrips& strips = rules.reelLogic->regularReels();
    std::vector<int> stops(static_cast<std::size_t>(strips.numberOfReels()));
    for (int attempt = 0; attempt < TRIGGER_SEARCH && triggers.size() < TRIGGERS_PER_TITLE; ++attempt) {
        for (int reel = 1; reel <= strips.numberOfReels(); ++reel) {
            // Stops count from 1, as reels do: a strip of 30 yields 1 to 30.
            numbered(stops, reel) =
                1 + static_cast<int>(random() % static_cast<unsigned>(strips.length(reel)));
        }
        // Evaluated with the title's own winlines and line bet, not with the bet that will be set
        // when the stops are played.
        const GameResult result = rules.evaluationLogic->getGameResult(
            rules.betting.winlines, rules.betting.linebet, strips.finalsAt(stops));
        if (result.bonusTrigger) {
            triggers.push_back(stops);
        }
    }
    return triggers;
}

}  // namespace

/// A title as the soak prices it: from tables of its own, not those of the running title.
struct Soak::Title {
    std::string key;
    TitleRules rules;
    std::vector<std::vector<int>> triggers;
};

/// One life of the app: the platform, and the app on it.
struct Soak::Session {
    // The clock is set before the app exists, so the app already starts at the time where the last
    // session ended.
    Session(std::uint64_t seed, const std::filesystem::path& data, std::int64_t wallSeconds,
            bool& isWelcomeClaimed)
        : platform({.seed = seed, .dataDir = data}), network(platform.network(), isWelcomeClaimed) {
        platform.device().setWallSeconds(wallSeconds);
    }

    // Declared first and so destroyed last: the network is built on it, and the app and the nodes
    // below live on it.
    test::Headless platform;
    BonusDraws draws;
    SoakNetwork network;
    const GameCoreFiles files;
    // Not owned: the app gets the shared pointer from the factory in startSession. Null until that
    // factory has run.
    LoadScreen* loadScreen = nullptr;
    // Filled after the session is stored in session_, since the load screen's factory writes
    // through that pointer.
    std::optional<App> app;
    /// What the lobby does not open, opened over it as the preview tool opens it alone.
    OptionSettings asideOptions;
    /// Made once the app's audio is up, which it names sounds to.
    std::optional<GameCoreRes> asideRes;
    GameDirector aside{BuiltContent(test::bakedContent())};
    GeoLocate finder;
    /// Keeps the lobby's controls out of reach under a title that the lobby did not open, as they are
    /// gone under one that it did.
    Owned<Node> curtain;
    // Filled by openTazzuko and emptied by watchFrame, in step with the curtain.
    std::optional<Scope> curtainInput;
    std::int64_t startSeconds = 0;
    // Seconds by which the soak itself put the clock forward; sessionMinutes takes them off again.
    std::int64_t skippedSeconds = 0;
    // Declared last and so destroyed first, before the members that its handlers reach for.
    Scope scope;
};

std::string SoakReport::summary(std::uint64_t seed) const {
    const std::string play = fmt::format("{} spins, {} feature spins, {} bonuses, {} gambles", spins,
                                         featureSpins, bonuses, gambles);
    const std::string grants = fmt::format("{} vouchers of {} codes typed, {} collects or purchases",
                                           vouchers, voucherCodes, collectsAndPurchases);
    const std::string visits =
        fmt::format("{} trips into {} titles ({}), {} visits to the casino finder, {} restarts", trips,
                    titlesEntered.size(), fmt::join(titlesEntered, " "), finderVisits, restarts);
    return fmt::format(
        "quenzy-soak seed {}: {:.1f} min of game time, {}, {}, {}, {} quiet checks, {} states "
        "reached: {}",
        seed, gameMinutes, play, grants, visits, quietChecks, statesReached.size(),
        passed() ? "passed" : fmt::format("FAILED ({})", findings.size()));
}

// Prepares each playable title once, for all sessions: its rules for pricing, and stops that
// trigger its bonus.
Soak::Soak(const SoakOptions& options) : options_(options), random_(options.seed) {
    for (const PlayableTitle& playable : playableTitles()) {
        Title title{std::string(playable.key), titleData(playable.key).makeRules(), {}};
        title.triggers = findTriggers(title.rules, random_);
        titles_.push_back(std::move(title));
    }
    wallSeconds_ = test::HeadlessDevice::FIRST_SECOND;
}

// An exception that left a destructor would end the process, so it is printed instead. After a
// finished run there is no session left and this does nothing.
Soak::~Soak() {
    try {
        endSession();
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenzy-soak: {}\n", error.what());
    }
}

SoakReport Soak::run() {
    startSession();
    const double limit = options_.minutes;
    // Tested only between rounds, so a burst and the recovery after it may carry the run past its
    // minutes.
    while (minutesBefore_ + sessionMinutes() < limit && report_.findings.size() < MOST_FINDINGS &&
           !isStuck_) {
        try {
            const int burst = 1 + below(30);
            // Between 1 and 30 actions. A planted stuck state breaks off the burst, so that
            // recover meets the app as it froze.
            for (int action = 0; action < burst && !isFrozen_; ++action) {
                act();
                // An action such as the back key may have led out of the app. The next one needs a
                // living session.
                if (session_->platform.hasQuit()) {
                    restart();
                }
            }
            // Without rest there is nothing to compare: wins may still be uncollected. recover has
            // then set isStuck_, which ends the loop.
            if (recover()) {
                checkQuiet();
                // The extra visits start from the lobby at rest. What they open is played by the
                // next burst.
                if (title() == nullptr) {
                    visitAside();
                }
            }
        } catch (const std::exception& error) {
            // What state the app is in after an error is unknown, so play goes on in a new
            // session.
            find(fmt::format("an error escaped: {}", error.what()));
            restart();
        }
    }
    // Adds the last session's minutes to the report before it is returned.
    endSession();
    return report_;
}

// The app's lives.

void Soak::startSession() {
    // Each life gets a seed of its own, drawn from the run's generator, while the data folder
    // stays the same, so stored settings and meters carry over.
    session_ = std::make_unique<Session>(random_(), dataFolder_.path(), wallSeconds_, isWelcomeClaimed_);
    session_->startSeconds = wallSeconds_;
    // A census is compared within one session only, as are the titles entered that are part of its
    // key.
    sessionTitles_.clear();
    lobbyCensus_.clear();
    // A new machine may get the address of one from the last session; watchFrame would then miss
    // the trip.
    lastMachine_ = nullptr;
    isFrozen_ = false;
    session_->app.emplace(AppSettings(), [this] {
        auto loadScreen = std::make_shared<LoadScreen>();
        session_->loadScreen = loadScreen.get();
        return loadScreen;
    });
    // The lobby reads the options when it is built, a few frames on; the overlay's toggles seldom
    // reach some of them.
    if (chance(0.5)) {
        const std::string_view key = OPTIONS.at(static_cast<std::size_t>(below(OPTIONS.size()))).first;
        const bool isOn = chance(0.5);
        note(fmt::format("start with {} {}", key, isOn ? "on" : "off"));
        SettingsStore::getInstance().setValue(key, DbValue(isOn));
    }
    MeterStore& meters = MeterStore::getInstance();
    // Read in the first session only. Later ones keep the ledger, so credits lost or gained across
    // a restart show at the next quiet check.
    if (!ledger_) {
        ledger_ = std::make_unique<Ledger>(meters.getCredits());
        totalIn_ = meters.getCreditMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_IN);
    }
    // Comes last, since the handlers use both session_ and the ledger.
    listen();
}

void Soak::endSession() {
    if (!session_) {
        return;
    }
    // Must come before session_ is moved from, as sessionMinutes reads through it.
    minutesBefore_ += sessionMinutes();
    report_.gameMinutes = minutesBefore_;
    // The next session's clock goes on from here, with any skipped hours included.
    wallSeconds_ = session_->platform.device().wallSeconds();
    // Empties session_ before the platform closes: title() answers null from here on, and if
    // closing throws, no half-closed session stays behind.
    std::unique_ptr<Session> ending = std::move(session_);
    if (!ending->platform.hasQuit()) {
        ending->platform.close();
    }
}

void Soak::restart() {
    // At rest the wins are settled, so the ledger can stay exact. Anywhere else a game may have
    // been cut short, and the next check accepts a range.
    if (!isQuiet_) {
        ledger_->interrupt();
    }
    try {
        // An error while closing becomes a finding but must not keep the next session from
        // starting.
        endSession();
    } catch (const std::exception& error) {
        find(fmt::format("an error escaped while closing: {}", error.what()));
    }
    ++report_.restarts;
    startSession();
}

void Soak::listen() {
    Scope& scope = session_->scope;
    scope.listen<ServerMessage>([this](const ServerMessage& message) { onOutcome(message); });
    scope.listen<VoucherRedeemed>([this](const VoucherRedeemed& voucher) {
        ++report_.vouchers;
        ledger_->grant(voucher.voucherCredits);
    });
    // A title that the lobby did not open is left as the preview leaves it, and the lobby comes back.
    scope.listen<SetActiveSplashScreen>([this] { session_->aside.destroyMachine(); });
    scope.everyFrame([this] { watchFrame(); });
    // States that last less than a frame show at the messages that lead out of them.
    scope.listen<GameUiMessage>([this] { noteState(); });
}

// The random player.

void Soak::act() {
    // Any action may start something, so rest has to be established anew by recover.
    isQuiet_ = false;
    if (GenericStateMachine* const machine = title()) {
        actInTitle(*machine);
    } else {
        actAnywhere();
    }
}

void Soak::actInTitle(GenericStateMachine& machine) {
    // Of 100 rolls, 35 spin, 5 start autoplay, 10 gamble and 50 do what could be done anywhere.
    const int roll = below(100);
    if (roll < 35) {
        pressSpin(machine, false);
    } else if (roll < 40) {
        pressSpin(machine, true);
    } else if (roll < 50) {
        gambleMove();
    } else {
        actAnywhere();
    }
}

void Soak::actAnywhere() {
    test::Headless& platform = session_->platform;
    // An open finder or voucher form takes most of the moves meant for it here; blind taps would
    // seldom work through either.
    if (session_->finder.isOpen() && chance(0.5)) {
        finderMove();
        return;
    }
    if (platform.showsText(VOUCHER_LABEL) && chance(0.8)) {
        redeemVoucher();
        return;
    }
    const int roll = below(100);
    if (roll < 30) {
        tapSomethingInSight();
    } else if (roll < 45) {
        note("wait");
        pass(Millis(100 + below(3000)));
    } else if (roll < 55) {
        note("tap");
        platform.tap(anywhere());
    } else if (roll < 60) {
        note("hold");
        platform.hold(anywhere(), Millis(200 + below(2500)));
    } else if (roll < 66) {
        note("drag");
        platform.drag(anywhere(), anywhere(), Millis(50 + below(800)));
    } else if (roll < 69) {
        note("pinch");
        const float from = static_cast<float>(20 + below(300));
        platform.pinch(anywhere(), from, static_cast<float>(20 + below(300)), Millis(100 + below(600)));
    } else if (roll < 73) {
        note("back");
        platform.pressBack();
    } else if (roll < 75) {
        note("shake");
        platform.shake();
    } else if (roll < 78) {
        note("long frame");
        platform.stall(Millis(500 + below(8000)));
    } else if (roll < 80) {
        note("suspend");
        platform.suspend();
        // Up to two seconds go by while the app is suspended, and it is always resumed before the
        // next action.
        pass(Millis(below(2000)));
        platform.resume();
    } else if (roll < 83) {
        constexpr std::array WEATHERS{SoakNetwork::Weather::Fine, SoakNetwork::Weather::Refused,
                                      SoakNetwork::Weather::ServerErrors, SoakNetwork::Weather::Slow};
        const std::size_t weather = static_cast<std::size_t>(below(WEATHERS.size()));
        // The number is the place in WEATHERS: "weather 2" in a finding means ServerErrors.
        note(fmt::format("weather {}", weather));
        session_->network.setWeather(WEATHERS.at(weather));
    } else if (roll < 85) {
        // The code is typed whether or not a text field is open. Half of the time the network's
        // next voucher is worth nothing.
        session_->network.setNextVoucher(chance(0.5) ? Credits::zero() : VOUCHER_STEP * (1 + below(50)));
        note("type");
        platform.type(fmt::format("SOAK{}", below(100'000)));
    } else if (roll < 86) {
        note("volume");
        platform.pressKey(chance(0.5) ? Key::volumeUp : Key::volumeDown);
    } else if (roll < 88) {
        note("four hours on");
        const std::int64_t now = platform.device().wallSeconds();
        platform.device().setWallSeconds(now + COLLECT_PERIOD.count());
        // Keeps the jump out of the playing time; otherwise one such action would use up 240
        // minutes of the run.
        session_->skippedSeconds += COLLECT_PERIOD.count();
    } else if (roll < 89) {
        note("restart");
        // Destroys the session that the local platform reference points into, so nothing after
        // this call may use it.
        restart();
    } else if (const auto alert = platform.alert(); alert && !alert->buttons.empty()) {
        const std::string& button = alert->buttons.at(static_cast<std::size_t>(below(alert->buttons.size())));
        note(fmt::format("answer \"{}\"", button));
        platform.answerAlert(button);
    } else {
        // The last 11 rolls answer an alert if one with buttons is up; if not, they end in this
        // short touch of under 200 ms.
        note("brush");
        platform.hold(anywhere(), Millis(below(200)));
    }
}

void Soak::visitAside() {
    // Of 100 quiet moments in the lobby, 12 open the tileless title, 15 the finder and 15 the
    // voucher form; the other 58 do nothing.
    const int roll = below(100);
    if (roll < 12) {
        openTazzuko();
    } else if (roll < 27) {
        openFinder();
    } else if (roll < 42) {
        redeemFromAbout();
    }
}

void Soak::openTazzuko() {
    Session& session = *session_;
    const OptionSettings defaults;
    for (const auto& [key, option] : OPTIONS) {
        // Reads each option as stored, or its default where nothing is stored, since this title
        // does not get its options from the lobby.
        session.asideOptions.*option = SettingsStore::getInstance().getBoolean(key, defaults.*option);
    }
    // Made at the first visit of a session and kept for the later ones.
    if (!session.asideRes) {
        session.asideRes.emplace();
    }
    note(fmt::format("open {}", TILELESS_TITLE));
    // Covers the whole stage unseen. It is made before the title loads, and watchFrame removes it
    // once the title's machine is gone.
    session.curtain = Owned<Node>(Stage::root()->make<Rectangle>(Stage::screenArea(), TRANSPARENT));
    session.curtainInput.emplace().blockInput(*session.curtain);
    session.aside.load({std::string(TILELESS_TITLE)}, session.asideOptions, *session.asideRes);
}

void Soak::openFinder() {
    note("open the casino finder");
    ++report_.finderVisits;
    // As the lobby's own button does, its controls are locked until the finder reports that it closed.
    GeoLocateMessage::dispatchMessage(GeoLocateMessage::Id::geoLocateOpen);
    session_->finder.showGeoLocate(session_->files);
}

void Soak::finderMove() {
    test::Headless& platform = session_->platform;
    const auto inMap = [this] {
        // Whole points inside the map only: x from 0 to 519 and y from 220 to 599.
        return Vec2{FINDER_MAP.x + static_cast<float>(below(static_cast<std::size_t>(FINDER_MAP.width))),
                    FINDER_MAP.y + static_cast<float>(below(static_cast<std::size_t>(FINDER_MAP.height)))};
    };
    const int roll = below(10);
    if (roll < 4) {
        std::vector<std::shared_ptr<Node>> casinos;
        for (const auto& node : test::nodesInSight()) {
            // A casino is known by being a text that starts at 550 or further right.
            if (test::textOf(*node) && node->stageBounds().x >= FINDER_PAGE_LEFT) {
                casinos.push_back(node);
            }
        }
        // The list may not have arrived yet. Returning here also keeps below from dividing by
        // zero.
        if (casinos.empty()) {
            note("wait for the casinos");
            pass(Millis(200 + below(2000)));
            return;
        }
        const Node& casino = *casinos.at(static_cast<std::size_t>(below(casinos.size())));
        note(fmt::format("tap the casino {}", test::textOf(casino).value_or("")));
        platform.tap(casino);
    } else if (roll < 6) {
        note("pan the map");
        platform.drag(inMap(), inMap(), Millis(100 + below(600)));
    } else if (roll < 8) {
        note("zoom the map");
        const float from = static_cast<float>(20 + below(200));
        platform.pinch(inMap(), from, static_cast<float>(20 + below(200)), Millis(100 + below(500)));
    } else if (roll < 9) {
        note("back");
        platform.pressBack();
    } else if (const auto cross = platform.findPicture(session_->files.ui.buttonExitApp)) {
        // One roll in ten looks for the cross; if it is not in sight, the move does nothing.
        note("cross");
        platform.tap(*cross);
    }
}

void Soak::redeemFromAbout() {
    test::Headless& platform = session_->platform;
    const GameCoreFiles& files = session_->files;
    // Every step looks for its picture anew and gives up quietly if it is missing, for instance
    // when something covers the lobby.
    const auto about = platform.findPicture(files.splashScreen.buttonAbout);
    if (!about) {
        return;
    }
    note("about");
    platform.tap(*about);
    // Each overlay takes its taps, and shows its text field, once it has slid in.
    pass(OVERLAY_SLIDE);
    const auto redeem = platform.findPicture(files.infoScreen.buttonRedeemVoucher);
    if (!redeem) {
        return;
    }
    note("redeem a voucher");
    platform.tap(*redeem);
    pass(OVERLAY_SLIDE);
    // Replaces whatever sum an earlier move set for a code that was never sent.
    session_->network.setNextVoucher(Credits{0});
    // Either the welcome code, whose claim is remembered across sessions, or a made-up one.
    fillVoucherForm(chance(0.5) ? std::string(SoakNetwork::WELCOME_VOUCHER)
                                : fmt::format("QUENZY-{}", below(100'000)));
}

void Soak::redeemVoucher() {
    const Credits credits = chance(0.3) ? Credits::zero() : VOUCHER_STEP * (1 + below(50));
    note(fmt::format("voucher for {}", credits));
    // Set before the form is sent, since the network may be asked as soon as the button is tapped.
    session_->network.setNextVoucher(credits);
    fillVoucherForm(fmt::format("SOAK{}", below(100'000)));
}

void Soak::fillVoucherForm(const std::string& code) {
    test::Headless& platform = session_->platform;
    // Label and button must both be in sight; otherwise nothing is typed and no code is counted.
    const auto label = platform.findText(VOUCHER_LABEL);
    const auto redeem = platform.findPicture(session_->files.infoScreen.buttonRedeemVoucher);
    if (!label || !redeem) {
        return;
    }
    const Rect around = label->stageBounds();
    // The field is found by its label: one that ends at x 300 puts the tap at x 340, at the
    // label's mid-height.
    platform.tap({around.right() + FIELD_INSET, around.centre().y});
    note(fmt::format("type {}", code));
    platform.type(code);
    platform.tap(*redeem);
    // Counts codes sent, taken or not. Those that pay are counted apart, when VoucherRedeemed
    // arrives.
    ++report_.voucherCodes;
}

void Soak::pressSpin(GenericStateMachine& machine, bool forAutoplay) {
    test::Headless& platform = session_->platform;
    // Out of sight on another page, in a zoom or under an overlay; any visible node is tapped
    // instead.
    const auto button = platform.findPicture(session_->files.ui.buttonSpin);
    if (!button) {
        tapSomethingInSight();
        return;
    }
    const Title& priced = titleOf(machine);
    // Armed in INIT alone, where the next draw belongs to a regular spin, and for a quarter of the
    // presses. The stops fit the strips of this title only.
    if (machine.currentState() == State::INIT && !priced.triggers.empty() && chance(0.25)) {
        session_->draws.arm(priced.triggers.at(static_cast<std::size_t>(below(priced.triggers.size()))));
    }
    note(forAutoplay ? "autoplay" : "spin");
    if (forAutoplay) {
        // Autoplay is asked for by holding the button for 800 to 2,299 ms, a plain spin by a tap.
        platform.hold(button->stageBounds().centre(), Millis(800 + below(1500)));
    } else {
        platform.tap(*button);
    }
    // A hold lasts long enough for a title on its way out to be gone, so the title is asked for anew.
    // If the spin did not start, the next draw may be a feature spin's.
    if (const GenericStateMachine* const now = title();
        now == nullptr || now->currentState() == State::INIT) {
        session_->draws.disarm();
    }
    // The planted fault: from now on frame() lets no time pass, so recover must run out of
    // patience and report it.
    if (options_.plant == Fault::StuckState) {
        isFrozen_ = true;
    }
}

void Soak::gambleMove() {
    test::Headless& platform = session_->platform;
    const GameCoreFiles& files = session_->files;
    if (const auto button = platform.findPicture(files.ui.buttonDoubleUp)) {
        note("double up");
        platform.tap(*button);
    }
    const std::array<const std::string*, 3> picks{&files.doubleUp.red, &files.doubleUp.black,
                                                  &files.doubleUp.buttonTakeHalf};
    // One to four rounds, as below(4) gives 0 to 3 and round 0 is played too.
    for (int round = below(4); round >= 0; --round) {
        // The last card may still be showing. The title is asked for each time, since it can close
        // while waiting.
        const bool isOpen = platform.happensWithin(GAMBLE_PATIENCE, [this] {
            return title() != nullptr && title()->currentState() == State::DOUBLE_UP_OPEN;
        });
        // Looked up after the wait, when the buttons belong to the new round.
        const auto pick = platform.findPicture(*picks.at(static_cast<std::size_t>(below(picks.size()))));
        if (!isOpen || !pick) {
            return;
        }
        note(fmt::format("gamble {}", test::pictureOf(*pick).value_or("")));
        platform.tap(*pick);
    }
}

// Back to rest.

bool Soak::recover() {
    // Both limits count frames rather than clock time, so the loop ends even when frozen frames
    // take no time.
    const int bound = static_cast<int>(std::ceil(RECOVERY_BOUND / FRAME_TIME));
    const int longest = static_cast<int>(std::ceil(LONGEST_RECOVERY / FRAME_TIME));
    // Kept for the finding. INIT is a mere filler in the lobby, where wasInTitle is false and the
    // state goes unnamed.
    const State from = title() != nullptr ? title()->currentState() : State::INIT;
    const bool wasInTitle = title() != nullptr;
    // Each outcome is progress: a long run of feature games may take longer than the bound.
    int seenOutcomes = outcomes_;
    for (int frame = 0, sinceProgress = 0; sinceProgress < bound && frame < longest;
         ++frame, ++sinceProgress) {
        // Set by sensibleStep, so it is seen one turn later. A burst always clears it, so at least
        // one step is taken.
        if (isQuiet_) {
            return true;
        }
        // The exchange hands back the old count and stores the new one: with 7 seen and 8 now, 7
        // differs from 8 and the bound starts over. The frame count is not set back, so
        // LONGEST_RECOVERY still holds.
        if (std::exchange(seenOutcomes, outcomes_) != outcomes_) {
            sinceProgress = 0;
        }
        sensibleStep(frame);
        if (session_->platform.hasQuit()) {
            // Recovery goes on in the new session with the same frame counts.
            restart();
        }
    }
    const GenericStateMachine* const machine = title();
    const auto alert = session_->platform.alert();
    find(fmt::format(
        "no rest within {} min of sensible input without progress, from {}; now {}, showing \"{}\"{}; "
        "texture memory {}",
        std::chrono::duration_cast<std::chrono::minutes>(RECOVERY_BOUND).count(),
        wasInTitle ? nameOf(from) : "the lobby",
        machine != nullptr ? nameOf(machine->currentState()) : "outside any title",
        fmt::join(session_->platform.texts(), " | "),
        alert ? fmt::format(" and the alert \"{}\"", alert->title) : "", textureHolders()));
    // Further bursts would only repeat the same finding, so this ends the run.
    isStuck_ = true;
    session_->draws.disarm();
    return false;
}

void Soak::sensibleStep(int frame) {
    test::Headless& platform = session_->platform;
    // An alert is dealt with before anything else, and no other input is given in that step.
    if (const auto alert = platform.alert()) {
        // An alert about the database is a finding in itself, however well the app recovers from
        // it.
        if (alert->title.starts_with("Database")) {
            find(fmt::format("the alert \"{}\": {}", alert->title, alert->message));
        }
        // Only the lobby with nothing open asks this, so the question proves rest. Cancel keeps
        // the app alive, and the census is taken at this very moment.
        if (alert->title == QUIT_TITLE && title() == nullptr) {
            platform.answerAlert("Cancel");
            isQuiet_ = true;
            checkLobbyCensus();
            return;
        }
        answerSensibly(alert->buttons);
        return;
    }
    if (GenericStateMachine* const machine = title()) {
        sensibleStepInTitle(*machine, frame);
        return;
    }
    // In the lobby, the back key or the cross closes what is open; at rest, either asks whether to quit.
    constexpr int FRAMES_BETWEEN_KEYS = 30;
    // Input comes at frames 29, 59, 89 and so on. The cross is tried at 29 and 89, the back key at
    // 59 and 119, and also at 29 or 89 if no cross shows.
    if (frame % FRAMES_BETWEEN_KEYS == FRAMES_BETWEEN_KEYS - 1 && session_->loadScreen != nullptr &&
        session_->loadScreen->lobby() != nullptr) {
        const auto cross = platform.findPicture(session_->files.ui.buttonExitApp);
        if (cross && frame % (2 * FRAMES_BETWEEN_KEYS) == FRAMES_BETWEEN_KEYS - 1) {
            platform.tap(*cross);
        } else {
            platform.pressBack();
        }
    }
    // The parameter hides the method of the same name, hence the this.
    this->frame();
}

void Soak::sensibleStepInTitle(GenericStateMachine& machine, int frame) {
    test::Headless& platform = session_->platform;
    const GameCoreFiles& res = session_->files;
    constexpr int FRAMES_BETWEEN_TAPS = 20;
    // True at frames 19, 39, 59 and so on, which leaves the title time to react between two
    // inputs.
    const bool isTapFrame = frame % FRAMES_BETWEEN_TAPS == FRAMES_BETWEEN_TAPS - 1;
    const State state = machine.currentState();
    // Rest in a title: no game under way and no autoplay about to start one. It is checked before
    // any input, so no tap can disturb it.
    if (state == State::INIT && !machine.gameUi().isAutoPlay()) {
        isQuiet_ = true;
        return;
    }
    // Off the game page, every other turn goes back towards it: out of a zoom, then up a page.
    const int turn = frame / FRAMES_BETWEEN_TAPS;
    // The spin button in sight stands for the game page. Off it, frame 19 is turn 0 and pinches,
    // frame 59 is turn 2 and drags; turns 1 and 3 fall through to the taps below.
    const bool isOnGamePage = platform.showsPicture(res.ui.buttonSpin);
    if (isTapFrame && !isOnGamePage && turn % 4 == 0) {
        platform.pinch(MIDDLE_OF_REELS, ZOOMED_GAP, FINGERS_GAP);
    } else if (isTapFrame && !isOnGamePage && turn % 4 == 2) {
        platform.drag(PAGE_LOW, PAGE_HIGH);
    } else if (isTapFrame) {
        const auto tapIfShown = [&](const std::string& picture) {
            if (const auto node = platform.findPicture(picture)) {
                platform.tap(*node);
                return true;
            }
            return false;
        };
        // With autoplay on, INIT alone does not count as rest, so the spin button is tapped until
        // autoplay ends.
        if (machine.gameUi().isAutoPlay() || state == State::FEATURE_GAME_READY) {
            tapIfShown(res.ui.buttonSpin);
        } else if (state == State::TOGGLE_BET_OPEN) {
            tapIfShown(res.ui.buttonBet);
        } else if (state == State::SHOW_CHOICES || state == State::SHOW_CHOICES_FG) {
            // Collecting ends the choice without a gamble, which would leave the ledger with a
            // range.
            tapIfShown(res.ui.buttonCollect);
        } else if (state == State::DOUBLE_UP_OPEN) {
            tapIfShown(res.doubleUp.buttonTakeAll);
        } else if (frame % (2 * FRAMES_BETWEEN_TAPS) == FRAMES_BETWEEN_TAPS - 1) {
            platform.tap(MIDDLE_OF_REELS);  // a pick, or a cut through a long show
        } else if (state >= State::SHOW_BONUS && state != State::EXIT) {
            // Reached at frames 39, 79 and so on, in turn with the tap in the middle. The
            // comparison depends on the order in which State declares its values.
            tapSomethingInSight();  // a bonus that waits for a pick
        }
    }
    this->frame();
}

void Soak::answerSensibly(const std::vector<std::string>& buttons) {
    // The order is a preference: with both "OK" and "Cancel" on offer, "Cancel" is taken.
    for (const std::string_view answer : SENSIBLE_ANSWERS) {
        if (std::find(buttons.begin(), buttons.end(), answer) != buttons.end()) {
            session_->platform.answerAlert(answer);
            return;
        }
    }
    if (!buttons.empty()) {
        // No known answer, so the first button is taken; without any button a frame passes, as the
        // alert may go by itself.
        session_->platform.answerAlert(buttons.front());
    } else {
        frame();
    }
}

// The checks.

void Soak::checkQuiet() {
    ++report_.quietChecks;
    MeterStore& meters = MeterStore::getInstance();
    const Credits totalIn = meters.getCreditMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_IN);
    // The meter tells only that credits came in since the last check, so two collects between
    // checks count as one.
    if (totalIn > totalIn_) {
        ++report_.collectsAndPurchases;
    }
    // Must come before settle, which would otherwise see these credits as a balance without a
    // source.
    ledger_->grant(totalIn - totalIn_);
    totalIn_ = totalIn;
    // Also starts the ledger's next stretch from the stored balance, so one discrepancy is
    // reported once.
    if (const auto problem = ledger_->settle(meters.getCredits())) {
        find(*problem);
    }
    if (meters.getCredits() < Credits::zero()) {
        find(fmt::format("the balance is negative: {}", meters.getCredits()));
    }
    if (!meters.isAllMetersTrusted()) {
        find("a meter is no longer trusted");
    }
    const OptionSettings defaults;
    for (const auto& [key, option] : OPTIONS) {
        const bool isOn = SettingsStore::getInstance().getBoolean(key, defaults.*option);
        report_.optionsPlayed.insert(fmt::format("{} {}", key, isOn ? "on" : "off"));
    }
    // Stops armed but not used must not reach a later spin, perhaps in a title with other strips.
    session_->draws.disarm();
}

void Soak::checkLobbyCensus() {
    // A due collect pulses, and each title once entered shows its own tile: the lobby differs by both.
    const bool isDue =
        MeterStore::getInstance().getCollectTimestamp() < session_->platform.device().wallSeconds();
    // One baseline for each look: the keys of the titles entered, followed by "true" or "false"
    // for the collect.
    const std::string look = fmt::format("{} {}", fmt::join(sessionTitles_, " "), isDue);
    Census now = takeCensus();
    const auto quietest = lobbyCensus_.find(look);
    // The slow sampling is worth its time only if this look was seen before, a title was entered
    // since, and a first glance shows growth.
    if (quietest != lobbyCensus_.end() && hasTripSinceCensus_ && !growth(quietest->second, now).empty()) {
        // Fireworks, coins and count-ups come and go, each with its timers; what a trip leaves stays.
        for (int sample = 0; sample < LOBBY_SAMPLES; ++sample) {
            pass(LOBBY_SAMPLE_TIME);
            // Keeps the lowest figure of each kind over up to 30 seconds. With timers at 9, 4 and
            // 6, 4 is compared.
            now = fewest(now, takeCensus());
        }
        if (const std::string grown = growth(quietest->second, now); !grown.empty()) {
            find(fmt::format("the lobby holds more than it did before the trips: {}", grown));
        }
    }
    // The baseline can only fall, so a small leftover from each trip adds up against it until it
    // exceeds the slack.
    lobbyCensus_[look] = quietest != lobbyCensus_.end() ? fewest(quietest->second, now) : now;
    hasTripSinceCensus_ = false;
}

// What the soak hears of the game.

void Soak::onOutcome(const ServerMessage& message) {
    noteState();
    // recover watches this count to tell a long run of games from a standstill.
    ++outcomes_;
    std::visit(Overloaded{[this](const GameResult& result) { onSpin(result); },
                          [this](const BonusResult& award) {
                              ++report_.bonuses;
                              ledger_->bonus(award);
                              if (award.featureSymbol) {
                                  // Kept for the feature spins that follow, which expansionWin
                                  // prices with it.
                                  featureSymbol_ = award.featureSymbol;
                              }
                          },
                          [this](const DoubleUpResult& card) {
                              ++report_.gambles;
                              // A card that pays nothing lost the gamble; any sum above zero
                              // counts as a doubling in the ledger's bound.
                              ledger_->gamble(card.doubleUpWin > Credits::zero());
                          }},
               message.message);
}

void Soak::onSpin(const GameResult& result) {
    GenericStateMachine* const machine = title();
    if (machine == nullptr) {
        // Without a title there are no rules to price by, so the spin is reported and not booked.
        find("a spin ended outside any title");
        return;
    }
    const Title& priced = titleOf(*machine);
    const Betting& betting = priced.rules.betting;
    const auto* const sliders = dynamic_cast<const GameUi*>(&machine->gameUi());
    const Bet bet =
        sliders != nullptr ? sliders->currentBet() : Bet{betting.winlines, machine->gameUi().totalBet()};
    // Prices the final stops afresh from the soak's own tables. A spin without a feature
    // multiplier counts once.
    const Credits win =
        priced.rules.evaluationLogic
            ->getGameResult(bet.winline, bet.linebet, result.finals, result.featureMulti.value_or(1))
            .totalWin();
    if (result.featureGame) {
        ++report_.featureSpins;
        // A feature's own rule, such as a symbol that expands, can only add to what the lines pay.
        if (result.totalWin() < win) {
            find(fmt::format("{}: a feature spin pays {}, less than its lines' {}", priced.key,
                             result.totalWin(), win));
        }
        // Takes the larger figure and adds the expansion: lines of 50, a result of 80 and an
        // expansion of 200 book 280. After a bonus the wins feed only an upper bound, so counting
        // too much cannot raise a false finding.
        ledger_->win(std::max(win, result.totalWin()) + expansionWin(priced, result, bet));
        return;
    }
    ++report_.spins;
    // A regular spin has no such extras, so the two figures must agree to the credit.
    if (result.totalWin() != win) {
        find(fmt::format("{}: the spin was priced {}, but its stops pay {}", priced.key, result.totalWin(),
                         win));
    }
    // Reached by regular spins alone; a feature spin returned above and books no stake.
    ledger_->bet(betting.totalBet(bet));
    ledger_->win(win);
    // The planted fault: the stored balance loses one credit behind the ledger's back, which
    // settle has to notice.
    if (options_.plant == Fault::LostCredit) {
        MeterStore::getInstance().addToCredits(Credits{-1});
    }
}

Credits Soak::expansionWin(const Title& title, const GameResult& result, Bet bet) const {
    // No feature symbol has been awarded since this title was entered.
    if (!featureSymbol_) {
        return Credits::zero();
    }
    const auto expansion = findExpansion(result.finals, *featureSymbol_, *title.rules.wintableDefinition);
    // A line bet of 2, a bet multiple of 5, 10 winlines and a feature multiplier of 3 pay 300.
    return expansion ? bet.linebet * expansion->betMulti * bet.winline * result.featureMulti.value_or(1)
                     : Credits::zero();
}

void Soak::noteState() {
    if (const GenericStateMachine* const machine = title()) {
        report_.statesReached.insert(machine->currentState());
    }
}

void Soak::watchFrame() {
    noteState();
    // The title opened aside has gone, so the lobby gets its input back. The block is lifted
    // before the node that it refers to is destroyed.
    if (session_->curtainInput && session_->aside.machine() == nullptr) {
        session_->curtainInput.reset();
        session_->curtain.reset();
    }
    const GenericStateMachine* const machine = title();
    if (machine != nullptr) {
        // A machine other than the last frame's is a new trip, counted once however long it lasts.
        if (machine != lastMachine_) {
            const std::string& key = titleOf(*machine).key;
            ++report_.trips;
            // A symbol awarded in one title must not price the feature spins of the next.
            featureSymbol_.reset();
            report_.titlesEntered.insert(key);
            sessionTitles_.insert(key);
            hasTripSinceCensus_ = true;
        }
    }
    // Null is stored as well, so going back into a title counts even if the new machine lies at
    // the old address.
    lastMachine_ = machine;
}

// Helpers.

void Soak::frame() {
    // One frame of the usual length, or one of no length once the stuck state is planted.
    session_->platform.stall(isFrozen_ ? Millis::zero() : FRAME_TIME);
}

void Soak::pass(Millis time) {
    session_->platform.advance(time);
}

void Soak::tapSomethingInSight() {
    const auto nodes = test::nodesInSight();
    // below must not be called with 0, and a frame has to pass so that something can appear.
    if (nodes.empty()) {
        frame();
        return;
    }
    const Node& node = *nodes.at(static_cast<std::size_t>(below(nodes.size())));
    note(fmt::format("tap {}", test::textOf(node).value_or(test::pictureOf(node).value_or("a shape"))));
    session_->platform.tap(node);
}

Vec2 Soak::anywhere() {
    return {static_cast<float>(below(static_cast<std::size_t>(Stage::WIDTH))),
            static_cast<float>(below(static_cast<std::size_t>(Stage::HEIGHT)))};
}

int Soak::below(std::size_t bound) {
    // Gives 0 to bound - 1, so below(30) ends at 29. The bound must not be 0.
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

bool Soak::chance(double probability) {
    // The standard leaves the distribution's method to each library, so the same seed may play
    // differently when built with another one.
    return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

void Soak::note(std::string action) {
    // Enough to show what led up to a finding without printing the whole run.
    constexpr std::size_t REMEMBERED = 16;
    lastActions_.push_back(std::move(action));
    if (lastActions_.size() > REMEMBERED) {
        lastActions_.pop_front();
    }
}

void Soak::find(std::string problem) {
    // Printed at once, so it is not lost if the run breaks off. While restarting there may be no
    // session, and its minutes are then already in minutesBefore_.
    fmt::print("finding after {:.2f} min: {}\n  after: {}\n",
               minutesBefore_ + (session_ ? sessionMinutes() : 0), problem, fmt::join(lastActions_, ", "));
    report_.findings.push_back(std::move(problem));
}

GenericStateMachine* Soak::title() const {
    if (!session_) {
        return nullptr;
    }
    // Asked first, since a title opened aside lies over a lobby that still exists.
    if (GenericStateMachine* const aside = session_->aside.machine()) {
        return aside;
    }
    // While the app is loading there is no lobby yet, and so no title.
    if (session_->loadScreen == nullptr || session_->loadScreen->lobby() == nullptr) {
        return nullptr;
    }
    return session_->loadScreen->lobby()->gameDirector().machine();
}

const Soak::Title& Soak::titleOf(const GenericStateMachine& machine) const {
    // The running machine has its own copy of the rules, so titles are matched by their symbol
    // folder, which must differ from title to title.
    const std::string& folder = machine.rules().symbols->folder;
    const auto found = std::find_if(titles_.begin(), titles_.end(), [&](const Title& title) {
        return title.rules.symbols->folder == folder;
    });
    if (found == titles_.end()) {
        // Nothing could be priced without the title's tables. The run loop turns the error into a
        // finding and restarts.
        throw std::logic_error(fmt::format("the title of \"{}\" is not on the title list", folder));
    }
    return *found;
}

double Soak::sessionMinutes() const {
    // Measured on the device's clock in whole seconds: 14,700 gone by with 14,400 skipped leave
    // 300, which is 5 minutes.
    const std::int64_t seconds =
        session_->platform.device().wallSeconds() - session_->startSeconds - session_->skippedSeconds;
    return static_cast<double>(seconds) * 1000.0 / MILLIS_PER_MINUTE;
}

}  // namespace quenzy::soak
