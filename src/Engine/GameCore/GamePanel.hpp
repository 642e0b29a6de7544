#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "Engine/GameCore/GameUiMessage.hpp"
#include "Engine/GameCore/Panel/AutoPlay.hpp"
#include "Engine/GameCore/Panel/BarControl.hpp"
#include "Engine/GameCore/Panel/CreditMeter.hpp"
#include "Engine/GameCore/Panel/RankBadge.hpp"
#include "Engine/GameCore/Panel/Selector.hpp"
#include "Engine/GameCore/Panel/WinMeter.hpp"
#include "Platform/Ui/Button.hpp"

namespace quenzy {

class VerticalScroll;
struct PurchaseMessage;
struct ReelGeometry;

/// What all control panels have in common, and all that a state machine needs to know of one. A panel
/// decides nothing: it reports presses, and the end of what it was asked to do, by `GameUiMessage`.
class GamePanel {
public:
    /// The name of a loaded sound, or nothing for silence.
    using SoundName = std::optional<std::string>;

    virtual ~GamePanel() = default;

    const std::shared_ptr<Group>& getDG() const { return root_.shared(); }
    /// Fades the controls and decides which presses count.
    void dimButtons(DIM situation);
    DIM situation() const { return situation_; }

    // The bet.

    /// What a spin costs.
    Credits totalBet() const { return totalBet_.value(); }
    /// Answers `okCredits` or `noCredits` before it returns. A win that is being collected counts.
    virtual void checkCredits();
    void deductCredits() { credits_.pay(totalBet()); }
    /// Answer `betOpen` and `betClosed`, on a panel that has sliders.
    virtual void openBet() {}
    virtual void closeBet() {}

    // The balance. The stored one is always up to date: see `CreditMeter`.

    Credits shownCredits() const { return credits_.shown(); }
    /// Shows the total of the feature games, which their banner has stored already.
    void addGameCredits(Credits total) { credits_.show(total); }
    void saveCreditsToDisk() { credits_.save(); }

    // The win.

    Credits getWinCredits() const { return win_.value(); }
    /// What the meter shows once the zoom under way, if any, is over.
    Credits comingWinCredits() const { return win_.comingValue(); }
    /// Stores a win that will not be shown, since the app is ending.
    void storeWin(Credits win) { grantWin(win); }
    void addCredits(Credits win) { win_.add(win); }
    void setCredits(Credits win) { win_.set(win); }
    /// The meter keeps its old value for the 200 ms of the zoom.
    void setCreditsAnimated(Credits win) { win_.zoomTo(win); }
    /// Moves the win into the credits, and answers `winCollected`; for no win, in the next frame.
    void collectWin();
    /// Moves the larger half into the credits, and answers `takeHalf`; at once for a win of 1 or less.
    void takeHalf();
    /// The same inside feature games, where the caller gets the half and has to store it.
    std::optional<Credits> takeHalfFg(const SoundName& sound);
    /// Gives up the win, which the caller has to store, and answers `takeFeatureWinComplete`; for no win,
    /// in the next frame.
    Credits takeWinFeatureGame(const SoundName& sound);

    /// Mark the lines that have won, on a panel that has a line meter.
    virtual void showWinlineNumber(int /*line*/) {}
    virtual void clearWinlines() {}

    /// A banner across the top of the game page has the corner while it is up. The badge takes no taps
    /// then anyway, since the panel is not idle.
    void tuckRankBadge(bool tucked) { rankBadge_.tuck(tucked); }

    void showSelector() { selector_.show(); }
    void hideSelector() { selector_.hide(); }
    void setDoubleUpButtonVisibility(bool visible) { selector_.doubleUpButton().setVisible(visible); }

    // Spins without a press.

    bool isAutoPlay() const { return autoPlay_.isOn(); }
    /// Forces a spin if autoplay is on, and answers whether it was.
    bool triggerAutoPlay();
    void hideAutoPlay() { autoPlay_.hide(); }
    /// Sends `spin`, unless it has only just done so.
    void forceSpinButton();

protected:
    using Id = GameUiMessage::Id;

    /// The small ways in which one panel differs from another.
    struct Manner {
        float barHeight;
        Millis forcedSpinGap;
        /// Whether the spin button keeps that gap too.
        bool spinButtonKeepsGap;
        /// How long a tap takes to be reported. Other taps are dropped meanwhile.
        Millis tapDelay;
        bool ignoresTouchesWhenAllDimmed;
        bool reportsCollect;
    };

    GamePanel(const GameCoreFiles& files, VerticalScroll& page, const ReelGeometry& reels,
              const Manner& manner);

    /// Adds the control that stands between the credits and the total bet.
    BarControl& addBetControl(const std::string& picture);
    BarControl& totalBetControl() const { return totalBetControl_; }
    void setTotalBet(Credits bet) { totalBet_.set(bet); }
    Credits availableCredits() const { return credits_.shown() + win_.value(); }

    /// Makes a control a button, which clicks and gives way if `respondsNow` when it is pressed.
    void addBarButton(BarControl& control, std::function<bool()> respondsNow, std::function<void()> onClick);
    /// Makes a tap on `target` send `id`.
    void reportTaps(Node& target, Id id);
    /// Sends the press of a button other than SPIN, which calls off a start of autoplay.
    void reportPress(Id id);
    bool isIdle() const { return situation_ == DIM::NOTHING; }
    virtual void onBackKey();

    /// Lies above the bar and below the rank badge.
    Group& overlay() const { return *overlay_; }
    const std::shared_ptr<Node>& veil() const { return veil_.shared(); }
    const std::shared_ptr<Group>& autoPlayDG() const { return autoPlay_.getDG(); }

private:
    BarControl& addControl(const std::string& picture, float left, std::vector<DIM> dimmedIn);
    void placeOn(VerticalScroll& page);
    void wireSpinButton();
    void wireButtons();
    void wireTaps();
    void addPanelButton(Node& node, Button button);
    void addTapTarget(Node& target, std::function<void()> action);

    bool takesTouches() const { return situation_ != DIM::ALL || !manner_.ignoresTouchesWhenAllDimmed; }
    void pressSpin();
    void releaseSpin();
    void clickSpin();
    bool onKey(Key key);
    void onPurchase(const PurchaseMessage& message);

    void grantWin(Credits win);
    void landWin();
    void landCredits(Credits amount);
    void playClick() const;

    const GameCoreFiles& files_;
    const Manner manner_;
    DIM situation_ = DIM::NOTHING;

    Owned<Group> root_;
    Owned<Node> veil_;
    Owned<Node> reelTapArea_;
    Selector selector_;
    std::shared_ptr<Group> bar_;
    std::shared_ptr<Group> overlay_;
    RankBadge rankBadge_;

    std::deque<BarControl> controls_;
    BarControl& exitControl_;
    BarControl& creditControl_;
    BarControl& totalBetControl_;
    BarControl& spinControl_;
    BarControl& winControl_;
    std::shared_ptr<Node> pressedSpin_;

    CreditMeter credits_;
    Meter<Credits> totalBet_;
    WinMeter win_;
    /// How much of the win meter is in the stored balance already, because it is being collected.
    Credits grantedWin_;

    AutoPlay autoPlay_;
    bool releaseSpins_ = false;
    Handle forcedSpinGap_;
    bool tapGateOpen_ = true;
    Scope scope_;
};

}  // namespace quenzy
