/*
 * Checks how `settle` compares a stored balance with the bets, wins and grants a ledger was told
 * of. It answers nothing when they agree and a message when they don't. Plain play allows one
 * exact balance, while a gamble, a bonus or an interruption allows a range.
 */
#include <gmock/gmock.h>

#include "Soak/Ledger.hpp"

namespace quenzy::soak {
namespace {

using namespace testing;

TEST(LedgerTest, PlainPlayMustMatchToTheCredit) {
    Ledger ledger(Credits{1'000});
    ledger.bet(Credits{25});
    ledger.win(Credits{40});
    ledger.grant(Credits{500});
    // 1000 - 25 + 40 + 500 = 1515.
    EXPECT_EQ(ledger.settle(Credits{1'515}), std::nullopt);
    EXPECT_EQ(ledger.balance(), Credits{1'515});

    ledger.bet(Credits{25});
    // The bet leaves 1515 - 25 = 1490, so a stored 1489 is one credit short.
    EXPECT_THAT(ledger.settle(Credits{1'489}), Optional(HasSubstr("the ledger says 1490")));
    EXPECT_EQ(ledger.balance(), Credits{1'489}) << "the next stretch starts from what is stored";
}

TEST(LedgerTest, AGambleOrABonusLeavesARangeFromNothingToEveryDoubling) {
    struct Case {
        const char* name;
        std::function<void(Ledger&)> play;
        std::int64_t lowest;
        std::int64_t highest;
    };
    // The bounds are what the win of 100 may have become: two gambles won can double it twice, to
    // 400, and a lost one may leave 0.
    const std::vector<Case> cases{
        {"a gamble lost", [](Ledger& ledger) { ledger.gamble(false); }, 0, 100},
        {"two gambles won", [](Ledger& ledger) { ledger.gamble(true), ledger.gamble(true); }, 0, 400},
        {"a bonus that triples", [](Ledger& ledger) { ledger.bonus({.featureMultiplier = 3}); }, 0, 300},
        {"a restart in the middle", [](Ledger& ledger) { ledger.interrupt(); }, 0, 100},
    };
    for (const Case& test : cases) {
        const auto settleAt = [&](Credits credited) {
            // Built anew for each call, because `settle` moves the balance on to the stored one.
            // 990 is the opening 1000 less the bet of 10.
            Ledger ledger(Credits{1'000});
            ledger.bet(Credits{10});
            ledger.win(Credits{100});
            test.play(ledger);
            return ledger.settle(Credits{990} + credited);
        };
        EXPECT_EQ(settleAt(Credits{test.lowest}), std::nullopt) << test.name;
        EXPECT_EQ(settleAt(Credits{test.highest}), std::nullopt) << test.name;
        EXPECT_THAT(settleAt(Credits{test.lowest - 1}), Optional(HasSubstr("outside the ledger")))
            << test.name;
        EXPECT_THAT(settleAt(Credits{test.highest + 1}), Optional(HasSubstr("outside the ledger")))
            << test.name;
    }
}

}  // namespace
}  // namespace quenzy::soak
