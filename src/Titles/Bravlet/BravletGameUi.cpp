/*
 * Adds a max-bet button and the total-bet control to the bar and steps the stake along a fixed
 * ladder that is topped by the title's highest bet. Presses leave as messages; the stake methods
 * here all end in setStake, which writes the panel's total bet and returns the same amount.
 */
#include "Titles/Bravlet/BravletGameUi.hpp"

#include <algorithm>
#include <array>

#include "Services/GameCoreFiles.hpp"

namespace quenzy {
namespace {

/// The rungs below the highest stake.
constexpr auto LADDER = [] {
    // Must stay in ascending order, since incBet finds the next rung by binary search.
    constexpr std::array<std::int64_t, 16> STAKES{1,  2,  3,  4,   5,   10,  15,  20,
                                                  25, 35, 50, 100, 150, 200, 250, 500};
    std::array<Credits, STAKES.size()> ladder;
    std::ranges::transform(STAKES, ladder.begin(), [](std::int64_t stake) { return Credits{stake}; });
    return ladder;
}();
constexpr Credits FIRST_STAKE{10};

}  // namespace

BravletGameUi::BravletGameUi(const GameCoreFiles& files, VerticalScroll& page, const ReelGeometry& reels,
                             Credits maxBet)
    : GamePanel(files, page, reels,
                {.barHeight = 160,
                 .forcedSpinGap = 300ms,
                 .spinButtonKeepsGap = false,
                 .tapDelay = 0ms,
                 .ignoresTouchesWhenAllDimmed = false,
                 .reportsCollect = false}),
      maxBet_(maxBet) {
    overlay().add(autoPlayDG());
    const auto whenIdle = [this] { return isIdle(); };
    addBarButton(addBetControl(files.ui.buttonMaxBet), whenIdle, [this] { reportPress(Id::maxBet); });
    addBarButton(totalBetControl(), whenIdle, [] { GameUiMessage::dispatchMessage(Id::bet); });
    setStake(FIRST_STAKE);
}

void BravletGameUi::checkCredits() {
    // An empty balance gets its own message and skips the base check.
    if (availableCredits() == Credits::zero()) {
        GameUiMessage::dispatchMessage(Id::zeroCredits);
    } else {
        GamePanel::checkCredits();
    }
}

Credits BravletGameUi::incBet() {
    if (totalBet() >= maxBet_) {
        return setStake(LADDER.front());
    }
    // Finds the first rung above the stake: 10 goes to 15, and so does 12, which adjustBet can
    // leave between rungs. From 500 no rung is left, so the highest bet follows.
    const auto* const rung = std::ranges::upper_bound(LADDER, totalBet());
    return setStake(rung == LADDER.end() ? maxBet_ : *rung);
}

Credits BravletGameUi::adjustBet() {
    const Credits credits = shownCredits();
    constexpr Credits LOWEST{1};
    // A stake of 50 with 20 credits becomes 20; with 1 credit or none it becomes 1.
    return setStake(totalBet() > credits && credits > LOWEST ? credits : LOWEST);
}

Credits BravletGameUi::setStake(Credits stake) {
    setTotalBet(stake);
    return stake;
}

}  // namespace quenzy
