#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Engine/GameCore/ServerMessage.hpp"
#include "Rules/Bet.hpp"
#include "Soak/Census.hpp"
#include "Soak/Ledger.hpp"
#include "Support/Headless/TempFolder.hpp"

namespace quenzy::soak {

/// A fault that the soak plants in the game, to show that it would find one.
enum class Fault {
    None,
    LostCredit,  ///< Every paid spin loses a credit behind the game's back.
    StuckState,  ///< After the first spin in a title, game time stops passing.
};

struct SoakOptions {
    std::uint64_t seed = 1;
    double minutes = 10;
    Fault plant = Fault::None;
};

/// What a soak saw, and what went wrong.
struct SoakReport {
    std::vector<std::string> findings;
    std::set<State> statesReached;
    std::set<std::string> titlesEntered;
    /// Each option with the value that it had at a quiet moment, such as "turbo on".
    std::set<std::string> optionsPlayed;
    double gameMinutes = 0;
    int spins = 0;
    int featureSpins = 0;
    int bonuses = 0;
    int gambles = 0;
    int vouchers = 0;
    /// Each code typed into the voucher screen before a tap on Redeem, good or bad.
    int voucherCodes = 0;
    int finderVisits = 0;
    int collectsAndPurchases = 0;
    int trips = 0;
    int restarts = 0;
    int quietChecks = 0;

    bool passed() const { return findings.empty(); }
    /// One line, the same for the same seed.
    std::string summary(std::uint64_t seed) const;
};

/// The seeded random player. It plays the whole app on the headless back end, with all the input that
/// a player can give at any moment, and checks after each burst of it that sensible input brings the app
/// back to rest, that the balance matches its ledger, and that the lobby is as it was after each trip.
class Soak {
public:
    explicit Soak(const SoakOptions& options);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    SoakReport run();

private:
    struct Session;
    struct Title;

    void startSession();
    void endSession();
    void restart();
    void listen();

    void act();
    void actInTitle(GenericStateMachine& machine);
    void actAnywhere();
    /// From the lobby at rest, now and then, what a random player seldom finds: Tazzuko, which has no
    /// tile, the casino finder, whose button the lobby hides, or a voucher through About.
    void visitAside();
    void openTazzuko();
    void openFinder();
    /// Taps a casino on the page, pans or zooms the map, or leaves by the back key or the cross.
    void finderMove();
    void redeemFromAbout();
    /// Types a code into the voucher screen, which the network accepts or turns down.
    void redeemVoucher();
    void fillVoucherForm(const std::string& code);
    void pressSpin(GenericStateMachine& machine, bool forAutoplay);
    /// Into the gamble, if its button is in sight, and a few picks of a colour or of half the win.
    void gambleMove();
    bool recover();
    void sensibleStep(int frame);
    void sensibleStepInTitle(GenericStateMachine& machine, int frame);
    void answerSensibly(const std::vector<std::string>& buttons);
    void checkQuiet();
    void checkLobbyCensus();

    void onOutcome(const ServerMessage& message);
    void onSpin(const GameResult& result);
    /// What a symbol that spreads in a feature spin adds; the title shows it after the spin.
    Credits expansionWin(const Title& title, const GameResult& result, Bet bet) const;
    void noteState();
    void watchFrame();

    void frame();
    void pass(Millis time);
    void tapSomethingInSight();
    Vec2 anywhere();
    int below(std::size_t bound);
    bool chance(double probability);
    /// Remembers what the player did last, to tell with a finding.
    void note(std::string action);
    void find(std::string problem);

    GenericStateMachine* title() const;
    const Title& titleOf(const GenericStateMachine& machine) const;
    double sessionMinutes() const;

    SoakOptions options_;
    std::mt19937_64 random_;
    test::TempFolder dataFolder_;
    std::vector<Title> titles_;
    SoakReport report_;
    std::unique_ptr<Ledger> ledger_;
    Credits totalIn_;
    std::int64_t wallSeconds_ = 0;
    double minutesBefore_ = 0;
    int outcomes_ = 0;
    bool isStuck_ = false;
    bool isFrozen_ = false;
    bool isQuiet_ = false;
    bool isWelcomeClaimed_ = false;

    /// The lobby at its quietest, for each look that it has had in this life of the app.
    std::map<std::string, Census> lobbyCensus_;
    std::set<std::string> sessionTitles_;
    bool hasTripSinceCensus_ = false;
    const GenericStateMachine* lastMachine_ = nullptr;
    std::optional<int> featureSymbol_;

    std::deque<std::string> lastActions_;

    std::unique_ptr<Session> session_;
};

}  // namespace quenzy::soak
