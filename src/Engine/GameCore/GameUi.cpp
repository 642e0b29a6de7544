/*
 * Builds the bar and the sliders and keeps the bar's meters in step with them. The sliders hold
 * the chosen bet; showBet copies it from them to the line, line-bet and total meters. Bar buttons
 * and slider meters only report a press, and opening or closing follows when the hearer calls
 * openBet or closeBet.
 */
#include "Engine/GameCore/GameUi.hpp"

#include "Services/GameCoreFiles.hpp"
#include "Services/Util/VerticalScroll.hpp"

namespace quenzy {
namespace {

constexpr MeterPlace LINES{.name = "buttonLineText", .centreX = 255, .top = 562, .size = 25, .maxWidth = 60};
constexpr MeterPlace LINE_BET{
    .name = "buttonLineBetText", .centreX = 325, .top = 562, .size = 25, .maxWidth = 60};

constexpr Bet FIRST_BET{.winline = 25, .linebet = Credits{1}};

}  // namespace

GameUi::GameUi(Animator& animator, const GameCoreFiles& files, VerticalScroll& page,
               const ReelGeometry& reels)
    : GamePanel(files, page, reels,
                {.barHeight = 80,
                 .forcedSpinGap = 100ms,
                 .spinButtonKeepsGap = true,
                 .tapDelay = 100ms,
                 .ignoresTouchesWhenAllDimmed = true,
                 .reportsCollect = true}),
      lineBetControl_(addBetControl(files.ui.buttonLinebet)),
      lines_(lineBetControl_.face(), LINES),
      lineBet_(lineBetControl_.face(), LINE_BET),
      sliders_(overlay(), files, animator, veil(), [this] { showBet(); }) {
    page.add(autoPlayDG());
    for (BarControl* control : {&lineBetControl_, &totalBetControl()}) {
        // The button also answers while the sliders are open, because a second press is what
        // closes them.
        addBarButton(
            *control, [this] { return isIdle() || sliders_.isOpen(); }, [this] { reportPress(Id::bet); });
    }
    reportTaps(sliders_.lineMeter(), Id::bet);
    reportTaps(sliders_.lineBetMeter(), Id::bet);
    setSliders(FIRST_BET);
}

void GameUi::onBackKey() {
    // With the bet dimming on, the back key reports the same press as the bet button.
    if (situation() == DIM::BET) {
        reportPress(Id::bet);
    } else {
        GamePanel::onBackKey();
    }
}

void GameUi::showBet() {
    lines_.set(currentWinline());
    lineBet_.set(currentLineBet());
    setTotalBet(currentBet().total());
}

}  // namespace quenzy
