#pragma once

#include "Engine/GameCore/GamePanel.hpp"
#include "Engine/GameCore/Panel/BetSliders.hpp"

namespace quenzy {

/// The panel of the five-reel titles, on which the lines and the bet per line are chosen with sliders.
class GameUi final : public GamePanel {
public:
    /// Places itself on `page`. The animator and the files must outlive it.
    GameUi(Animator& animator, const GameCoreFiles& files, VerticalScroll& page, const ReelGeometry& reels);

    int currentWinline() const { return sliders_.lines(); }
    Credits currentLineBet() const { return sliders_.lineBet(); }
    Bet currentBet() const { return sliders_.bet(); }
    /// Without motion or sound. Answers `betChanged`.
    void setSliders(Bet bet) { sliders_.set(bet); }

    void openBet() override { sliders_.open(); }
    void closeBet() override { sliders_.close(); }
    void showWinlineNumber(int line) override { sliders_.lineMarks().mark(line); }
    void clearWinlines() override { sliders_.lineMarks().clear(); }

private:
    void onBackKey() override;
    void showBet();

    BarControl& lineBetControl_;
    Meter<int> lines_;
    Meter<Credits> lineBet_;
    BetSliders sliders_;
};

}  // namespace quenzy
