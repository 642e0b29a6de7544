/*
 * Drives the shop on a simulated platform and clock, and checks balance, meters, stored purchases,
 * alerts and announcements. Orders reach the shop in two ways: through the list, where the
 * fixture's helpers tap as a player would, or straight through transactionCallback with an event
 * built by hand. A listener gathers the announced amounts, so a test can tell credits that are
 * booked from credits that are announced. Timing matters: the list stays busy for a while after a
 * credit, and a mystery bought with the list open is booked at once but announced only when its
 * reveal ends.
 */
#include <fmt/core.h>

#include "Platform/Billing/TestStore.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Services/PurchaseOffline/Products.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Support/ErrorReports.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Id = PurchaseMessage::Id;
using State = StoreTransaction::State;

constexpr Credits START{10'000};
const std::string SMALL_PACK(PRODUCTS[1].productIdentifier);

// The identifier is "t1" in every order built here, so orders differ only by the orderId inside
// the receipt. A test that needs two separate orders must pass its own receipt, or the second one
// counts as a duplicate.
StoreTransaction order(const std::string& productId,
                       const std::string& receipt = R"({"orderId":"order-1"})") {
    return {
        .state = State::purchased, .productIdentifier = productId, .identifier = "t1", .receipt = receipt};
}

class PurchaseTest : public ServicesFixture {
protected:
    PurchaseTest() {
        ParticleSystem::getInstance().doCreate(EffectName::Rain);
        // Both ids go into one list in order of arrival, so an amount announced twice shows up as
        // an extra element.
        scope.listen<PurchaseMessage>([this](const PurchaseMessage& message) {
            if (message.id == Id::purchaseValid || message.id == Id::latePurchase) {
                announced.push_back(message.credits);
            }
        });
    }

    void open() {
        shop.startPurchase();
        platform.advance(300ms);
    }

    void choose(std::string_view row, std::string_view answer) {
        // Waits until the list is no longer busy, because a tap on a row before that opens no
        // sheet.
        platform.advanceUntil([this] { return !platform.showsActivityIndicator(); });
        platform.tapText(row);
        platform.advanceUntil([this] { return platform.alert().has_value(); }, 1s);
        // Only the test store's own sheet is held to this wording. An alert with another title is
        // answered without the check.
        if (platform.alert()->title == "Test Store") {
            EXPECT_THAT(platform.alert()->message, HasSubstr(fmt::format("Buy \"{}\"?", row)))
                << "the sheet names the pack as its row does";
        }
        platform.answerAlert(answer);
        platform.advanceFrames(3);
    }

    void close() {
        platform.advance(200ms);
        platform.tapPicture(files.ui.buttonExitApp);
        platform.advance(300ms);
    }

    // The result is empty if the meter has no value. An empty optional equals no number, so a lost
    // meter fails a comparison instead of passing as 0.
    static std::optional<std::int64_t> totalIn() {
        return meters().getMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_IN);
    }

    const GameCoreFiles files;
    Purchase& shop = Purchase::getInstance();
    std::vector<Credits> announced;
    // Declared last and therefore destroyed first, while the announced list that its listener
    // writes to still exists.
    Scope scope;
};

// After the first credit the list rests: a tap on another row one second later opens no sheet
// within the next 2.1 seconds. The total in counts all three purchases: 75,000 + 75,000 + 5,200 =
// 155,200. With the list open a credit raises no alert.
TEST_F(PurchaseTest, APackIsCreditedGreetedAndCanBeBoughtAgainAfterARest) {
    open();
    choose("75,000 Credits", "Buy");
    platform.advance(1s);
    EXPECT_EQ(meters().getCredits(), START + Credits{75'000});
    EXPECT_TRUE(platform.showsPicture(files.particles.coin));
    platform.tapText("5,200 Credits");
    platform.advance(2100ms);
    EXPECT_FALSE(platform.alert());

    choose("75,000 Credits", "Buy");
    platform.advance(3100ms);
    choose("5,200 Credits", "Buy");
    EXPECT_THAT(announced, ElementsAre(Credits{75'000}, Credits{75'000}, Credits{5200}));
    EXPECT_EQ(totalIn(), 155'200);
    EXPECT_EQ(meters().getCollectCredits(), Credits{6000});
    close();
    EXPECT_THAT(platform.pictures(), IsEmpty());
}

// Both events carry "order-1". The second changes neither balance nor announcements and leaves an
// error report that quotes the whole receipt. With the list closed, the confirmation comes as an
// alert.
TEST_F(PurchaseTest, AnOrderThatComesTwiceIsCreditedOnce) {
    shop.transactionCallback(order(SMALL_PACK));
    shop.transactionCallback(order(SMALL_PACK));
    EXPECT_EQ(meters().getCredits(), START + Credits{5200});
    EXPECT_THAT(announced, ElementsAre(Credits{5200}));
    EXPECT_EQ(platform.alert().value().message,
              "Your purchase has been confirmed and you received 5200 credits!");
    EXPECT_THAT(errorReports(platform),
                Contains(R"(Duplicate purchase event for order "order-1" from: {"orderId":"order-1"})"));
}

TEST_F(PurchaseTest, AnOrderThatWasPaidButNeverCreditedComesAtTheNextStart) {
    {
        // Stands for a run that ends between payment and credit: its listener ignores the
        // transaction, so the order is paid but not consumed. The block destroys this store before
        // the shop starts its own.
        TestStore storeOfTheRunThatDied;
        storeOfTheRunThatDied.init(scope.bind([](const StoreTransaction&) {}));
        storeOfTheRunThatDied.purchase(SMALL_PACK);
        platform.advance(500ms);
        platform.answerAlert("Buy");
        platform.advance(500ms);
    }
    shop.initBilling();
    platform.advance(1s);
    EXPECT_EQ(meters().getCredits(), START + Credits{5200});

    // A further store must have nothing left to deliver. If the shop had credited the order
    // without consuming it, it would arrive here and the listener would fail the test.
    TestStore storeOfTheNextRun;
    storeOfTheNextRun.init(
        scope.bind([](const StoreTransaction&) { FAIL() << "the order was not consumed"; }));
    platform.advance(1s);
}

// The trigger makes the insert into the purchase table abort, so the callback throws. Balance and
// total in must then still be as they were: credits and their record are kept together or not at
// all.
TEST_F(PurchaseTest, AFailedBookingIsNeitherKeptNorAnnounced) {
    GameDB::getInstance().executeStatement(
        "CREATE TRIGGER refuse BEFORE INSERT ON tbl_purchase BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(shop.transactionCallback(order(SMALL_PACK)), std::runtime_error);
    EXPECT_EQ(meters().getCredits(), START);
    EXPECT_EQ(totalIn(), 0);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(platform.alert());
}

TEST_F(PurchaseTest, EveryOtherEndOfAnAttemptCreditsNothingAndFreesTheList) {
    const auto failed = [](StoreTransaction::ErrorType type, std::string reason = "") {
        return StoreTransaction{
            .state = State::failed, .errorType = std::move(type), .errorString = std::move(reason)};
    };
    // Each event is paired with the alert text it must lead to. An empty text means that no alert
    // appears, as after a cancel or the errors 8, -1005 and "invalidClient". Error types may be
    // numbers or strings, and a failure without a reason is told as "No reason given."
    const std::vector<std::pair<StoreTransaction, std::string>> endings{
        {order(SMALL_PACK, "{}"),
         "Could not process purchase due to missing Order ID. Please contact support@orvalt.example!"},
        {order("gold"), R"(Unknown product "gold". Please contact support@orvalt.example!)"},
        {{.state = State::cancelled}, ""},
        {failed(7), "Please try again"},
        {failed(8), ""},
        {failed(-1005), ""},
        {failed("invalidClient"), ""},
        {failed(3), "Sorry, the purchase failed with the following reason: No reason given."},
        {failed("x", "Card expired."), "Sorry, the purchase failed with the following reason: Card expired."},
    };
    open();
    for (const auto& [event, message] : endings) {
        SCOPED_TRACE(message);
        // A credited pack leaves the list busy for longer than the rest of this pass takes.
        choose("5,200 Credits", "Buy");
        // Taken after the purchase that made the list busy, so the comparison covers the injected
        // event alone.
        const Credits balance = meters().getCredits();
        shop.transactionCallback(event);
        EXPECT_EQ(meters().getCredits(), balance);
        EXPECT_EQ(platform.alert().value_or(Alert()).message, message);
        if (platform.alert()) {
            platform.answerAlert("OK");
        }
        // The sheet can open here only because the event has freed the list. Cancelling it leaves
        // no new credit behind, and the wait gives the next pass an idle list.
        choose("5,200 Credits", "Cancel");
        platform.advance(3s);
    }
}

TEST_F(PurchaseTest, ASimulatedSuccessIsCredited) {
    platform.device().settableFacts.isSimulator = true;
    open();
    choose("17,500 Credits", "Succeed");
    EXPECT_EQ(meters().getCredits(), START + Credits{17'500});
}

TEST_F(PurchaseTest, AMysteryBoughtWithTheListClosedIsAnnouncedAtOnceWithItsFirstTimeGift) {
    const std::string mystery(PRODUCTS[0].productIdentifier);
    // Buys one mystery under the given order id and returns what the balance grew by. The same
    // amount must turn up in the announcement, the alert and the stored row, so a gift that was
    // booked but not told, or told but not stored, is caught.
    const auto buy = [&](const std::string& orderId) {
        announced.clear();
        const Credits before = meters().getCredits();
        shop.transactionCallback(order(mystery, fmt::format(R"({{"orderId":"{}"}})", orderId)));
        const Credits granted = meters().getCredits() - before;
        EXPECT_THAT(announced, ElementsAre(granted));
        EXPECT_EQ(platform.alert().value_or(Alert()).message,
                  fmt::format("Your purchase has been confirmed and you received {} credits!", granted));
        platform.answerAlert("OK");
        const auto recorded = GameDB::getInstance().selectUniqueResult(
            {"SELECT credits FROM tbl_purchase WHERE orderid = :id", {{"id", orderId}}});
        EXPECT_EQ(toText(recorded.value()), fmt::format("{}", granted));
        return granted;
    };
    // Judges a draw by its collect credits, since the draw itself varies. The caller must take off
    // the first-time gift before asking.
    const auto isDrawable = [](Credits credits) { return calcFreeCredits(credits) == Credits{2500}; };
    const auto counter = [] {
        return meters().getMeter(MeterStore::GAME_MACHINE, MeterStore::METER_NUMBER_OF_MYSTERY_PURCHASES);
    };

    // The first mystery adds a gift of 10,000 to the draw: a draw of 20,000 is booked as 30,000.
    // The collect credits stay at the draw's own 2,500, so the gift earns none.
    EXPECT_TRUE(isDrawable(buy("first") - Credits{10'000}));
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(meters().getCollectCredits(), Credits{2500});
    EXPECT_TRUE(isDrawable(buy("second")));
    EXPECT_EQ(counter(), 2);

    // A counter that has gone missing counts as a purchase made before.
    GameDB::getInstance().executeStatement(
        "DELETE FROM tbl_meter WHERE meter = 'NUMBER_OF_MYSTERY_PURCHASES'");
    EXPECT_TRUE(isDrawable(buy("third")));
    EXPECT_EQ(counter(), 1);
}

TEST_F(PurchaseTest, AMysteryIsStoredAtOnceAndAnnouncedWhenItsRevealEnds) {
    // How long the reveal of each possible draw lasts. A draw that is not listed makes the lookup
    // throw and so fails the test.
    const std::map<Credits, Millis> revealTimes{{Credits{10'000}, 13'250ms},
                                                {Credits{20'000}, 13'800ms},
                                                {Credits{30'000}, 12'600ms},
                                                {Credits{40'000}, 13'400ms},
                                                {Credits{50'000}, 14'350ms}};
    std::set<Credits> seen;
    // Buys until each of the five draws has been seen, however often that takes. The counter
    // doubles as order id, which keeps a repeat from being taken for a duplicate.
    for (int number = 0; seen.size() < revealTimes.size(); ++number) {
        const bool isFirst = number == 0;
        const Credits before = meters().getCredits();
        open();
        const Millis start = Timeline::now();
        shop.transactionCallback(
            order(std::string(PRODUCTS[0].productIdentifier), fmt::format(R"({{"orderId":"{}"}})", number)));
        const Credits granted = meters().getCredits() - before;
        const Credits drawn = granted - (isFirst ? Credits{10'000} : Credits::zero());
        // Closing the list neither ends the reveal nor loses the announcement: the amount stays
        // unannounced until the reveal is over.
        close();
        EXPECT_EQ(shop.unannouncedCredits(), granted);

        announced.clear();
        platform.advanceUntil([this] { return !announced.empty(); });
        // The first purchase runs 2 seconds longer because of its gift. A first draw of 20,000 is
        // announced after 13.8 + 2 = 15.8 seconds, give or take 20 ms. The time spent closing the
        // list is part of it.
        EXPECT_NEAR((Timeline::now() - start).count(), (revealTimes.at(drawn) + (isFirst ? 2s : 0s)).count(),
                    20)
            << drawn;
        EXPECT_THAT(announced, ElementsAre(granted));
        EXPECT_EQ(shop.unannouncedCredits(), Credits{0});
        // The highlight must rest at the height of the amount that was drawn, not of the larger
        // sum that includes the gift.
        EXPECT_EQ(platform.findPicture(files.mysteryReveal.highlight)->stageBounds().centre().y,
                  platform.findText(fmt::format("{}", drawn))->stageBounds().centre().y);
        platform.advance(1s);
        seen.insert(drawn);
    }
}

}  // namespace
}  // namespace quenzy::test
