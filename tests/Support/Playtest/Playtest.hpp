#pragma once

#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Rigging/ForcedDraws.hpp"
#include "Services/Services.hpp"
#include "Support/Headless/Headless.hpp"
#include "Titles/GameDirector.hpp"

namespace quenzy::test {

/// Per reel, the stop that its middle row shows.
using Stops = std::vector<int>;

struct PlaytestOptions {
    std::int64_t credits = 10'000;  ///< The balance to start with.
    OptionSettings options;
    HeadlessOptions platform;
    /// Builds a class of the test's own in place of the title's. The director does not know of it.
    std::function<std::unique_ptr<GenericStateMachine>(TitleSetup)> standIn;
};

/// Any title on the headless back end, with its real pictures, sounds and database, and a player whose
/// luck the test decides. It starts in INIT, with the title slid in.
///
///     Playtest game("chezzaro");
///     game.spin(game.stopsWinning(50));
///     game.pressCollect();
///     game.advance(Playtest::COLLECT_TIME);
///     EXPECT_EQ(game.shownCredits(), Credits{10'025});
class Playtest {
public:
    using Wanted = std::function<bool(const GameResult&)>;

    /// A collected win has reached the credit meter by then.
    static constexpr Millis COLLECT_TIME = 1250ms;

    explicit Playtest(std::string key, const PlaytestOptions& setup = {});

    Headless& platform() { return platform_; }
    ForcedDraws& draws() { return draws_; }
    GameDirector& director() { return director_; }
    const GameCoreRes& res() const { return *res_; }
    /// Throws once the title is gone.
    GenericStateMachine& title() const;
    State state() const { return title().currentState(); }

    // Stops for a test to force. Both search the same way in every run, and throw if they find none.

    /// Of a regular spin, priced at the title's first bet.
    Stops findStops(const Wanted& wanted) const;
    /// Of a feature spin, priced at that bet and without the feature's multiplier.
    Stops findFeatureStops(const Wanted& wanted) const;
    /// A regular spin that neither wins nor triggers.
    Stops losingStops() const;
    /// A regular spin that wins this in one entry, and triggers nothing.
    Stops stopsWinning(Credits win) const;
    /// What a regular spin with these stops gives at the title's first bet.
    GameResult price(const Stops& stops) const;

    // Playing. A press takes no time, and throws if its button is not in sight.

    /// Forces the stops and presses SPIN.
    void spin(const Stops& stops);
    void advance(Millis time) { platform_.advance(time); }
    /// Throws, naming the state that it is in, if this one has not come within `limit`.
    void playUntil(State wanted, Millis limit = 120s);
    /// Opens the sliders and drags them there.
    void dragSliders(int lines, Credits lineBet);
    /// The same, and closes them again.
    void chooseBet(int lines, Credits lineBet);
    void pressBet() { platform_.tapPicture(res().ui.buttonBet); }
    /// Drags on by so many pages, to the paytable and the rules; back, if negative.
    void turnPage(int pages = 1);
    /// Waits for the selector to be out, and presses one of its buttons.
    void pressCollect();
    void pressDoubleUp();
    void pressSpin() { platform_.tapPicture(res().ui.buttonSpin); }
    /// Until autoplay has started.
    void holdSpin();
    /// The panel reports this one 100 ms later.
    void tapReels();
    /// Waits until the gamble takes a pick, forces the card and picks red.
    void gamble(bool won);
    /// These wait likewise.
    void pressTakeHalf();
    void pressTakeAll();
    /// Leaves by the quit dialog, and does the lobby's part until the title is gone.
    void quit();
    /// Opens the title again after that.
    void open();

    // What the player sees, and what the database holds.

    Credits shownCredits() const { return title().gameUi().shownCredits(); }
    Credits shownWin() const { return title().gameUi().getWinCredits(); }
    static Credits storedCredits() { return MeterStore::getInstance().getCredits(); }
    /// One of the title's own meters; 0 before its first booking.
    std::int64_t meter(std::string_view name) const;
    Credits totalWin() const { return Credits{meter(MeterStore::METER_TOTAL_WIN)}; }

private:
    Stops search(const ReelStrips& strips, const Wanted& wanted) const;
    GameResult price(const ReelStrips& strips, const Stops& stops) const;
    void pressOnSelector(const std::string& picture);
    void pressInGamble(const std::string& picture);

    std::string key_;
    OptionSettings options_;
    Headless platform_;
    Services services_;
    std::optional<GameCoreRes> res_;
    ForcedDraws draws_;
    GameDirector director_;
    std::unique_ptr<GenericStateMachine> standIn_;
    Scope scope_;
};

}  // namespace quenzy::test
