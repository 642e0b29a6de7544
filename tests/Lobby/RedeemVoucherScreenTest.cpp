/*
 * Drives the lobby's voucher form against a scripted server and checks three outcomes side by
 * side: the text on the form, the credits in the meters and the VoucherRedeemed events. The
 * fixture subscribes in its constructor, so events are collected before any form exists. A typical
 * test scripts the reply, opens the form through the About overlay, types a code and redeems it.
 * The reply has to be in place before the redeem tap, because that tap sends the request. One test
 * builds the form by itself instead, so that it can destroy the form before the reply is checked.
 */
#include <gmock/gmock.h>

#include "Lobby/LobbyFixture.hpp"
#include "Platform/Input/Input.hpp"
#include "Services/Online/Vouchers.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color GREEN{0, 255, 0};
constexpr Color RED{255, 0, 0};

class RedeemVoucherScreenTest : public LobbyFixture {
protected:
    RedeemVoucherScreenTest() {
        scope.listen<VoucherRedeemed>(
            [this](const VoucherRedeemed& voucher) { redeemed.push_back(voucher); });
    }

    /// From the lobby through the About overlay, until the form has slid in.
    void openForm() {
        // The order is fixed: the button for the voucher form sits on the About overlay, which has
        // to be in place before it can be tapped.
        start();
        slideBy(files.splashScreen.buttonAbout);
        slideBy(files.infoScreen.buttonRedeemVoucher);
    }

    void redeem() {
        // The About overlay's button and the form's own button share this picture, so the tap
        // submits a code only once openForm has run.
        platform.tapPicture(files.infoScreen.buttonRedeemVoucher);
        // Leaves time for an undelayed reply to arrive and be shown. With a longer latency set,
        // the request is still under way when this returns.
        platform.advance(200ms);
    }

    /// The text below the explanation, and its colour.
    std::shared_ptr<Text> result() const {
        // The result has no fixed wording to search for, so it is located from the explanation,
        // whose full text is known.
        const auto explanation = platform.findText(
            "Use this form to redeem credit vouchers you have received from Orvalt Quenzy's support team. "
            "Codes "
            "can only be used once. You need an active Internet connection to redeem a voucher.");
        const auto& siblings = explanation->parent()->children();
        // Relies on the result being the last child of the explanation's parent. The cast gives
        // null if something other than a Text stands there.
        return std::dynamic_pointer_cast<Text>(siblings.back());
    }

    // Events in the order they arrived. An empty list shows that no booking was announced.
    std::vector<VoucherRedeemed> redeemed;
};

TEST_F(RedeemVoucherScreenTest, ATypedCodeIsSentAsItStandsAndItsCreditsAreBooked) {
    // The credits come as a string and the bonus as a number, so both spellings have to be
    // understood.
    platform.network().reply("redeem_voucher.php",
                             R"({"success":true,"credits":"250","collect_bonus":4000})");
    openForm();
    EXPECT_TRUE(platform.showsText("Redeem Credits Voucher"));
    EXPECT_TRUE(platform.showsText("Voucher Code: "));
    // The form asks for text input while it is open, and has to give it up once the player has
    // left, as checked further down.
    EXPECT_TRUE(Input::getInstance().wantsText());

    platform.type("Gr\u00FC\u00DF & co");
    redeem();
    const auto sent = platform.network().requestsTo("redeem_voucher.php");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent.front().method, HttpMethod::Post);
    EXPECT_EQ(sent.front().url, "http://127.0.0.1/quenzy/UVQ_1.5.1/redeem_voucher.php");
    EXPECT_THAT(sent.front().headers, testing::Contains(std::pair<std::string, std::string>{
                                          "Content-Type", "application/x-www-form-urlencoded"}));
    // The code is percent-encoded from its UTF-8 bytes: the u with umlaut becomes %c3%bc, the
    // sharp s %c3%9f and the space %20. The ampersand has to become %26, or it would end the
    // voucher_code field early.
    EXPECT_EQ(sent.front().body,
              "&device_id=0123456789abcdef0123456789abcdef&voucher_code=Gr%c3%bc%c3%9f%20%26%20co");

    // The balance starts at 10,000, so 250 credits make 10,250. The text shows the bonus of 4000
    // with a thousands separator too.
    EXPECT_EQ(result()->text(),
              "You have been awarded 250 credits, you now have 10,250 credits. Your 4h collect "
              "has been increased to 4,000 credits.");
    EXPECT_EQ(result()->style().color, GREEN);
    ASSERT_THAT(redeemed, SizeIs(1));
    // The event carries the code as typed, not in its encoded form.
    EXPECT_EQ(redeemed.front().voucherCode, "Gr\u00FC\u00DF & co");
    EXPECT_EQ(redeemed.front().voucherCredits, Credits{250});
    EXPECT_EQ(redeemed.front().voucherCollectBonus, Credits{4000});
    EXPECT_EQ(meters().getCredits(), Credits{10'250});

    // Back to the lobby, which shows the new balance.
    goBack();
    // Two steps are needed, one from the form to the About overlay and one from there to the
    // lobby.
    goBack();
    EXPECT_FALSE(Input::getInstance().wantsText());
    EXPECT_TRUE(showsBalance(Credits{10'250}));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(RedeemVoucherScreenTest, AnEmptyFieldSendsNothingAndFailuresShowInRed) {
    openForm();
    redeem();
    EXPECT_EQ(platform.alert(),
              (Alert{"Missing input", "Please enter the voucher code in the text field.", {"Ok"}}));
    platform.answerAlert("Ok");
    // Checked after the alert has been answered, so closing it must not send the empty code
    // either.
    EXPECT_THAT(platform.network().requestsTo("redeem_voucher.php"), IsEmpty());

    // Typed once for all rows: the field has to keep its text after a failure, since each row taps
    // redeem again without typing.
    platform.type("USED");
    struct Row {
        int status;
        const char* body;
        const char* shown;
    };
    // In the first row the status decides, although the body claims success. The second body is
    // not JSON. The third gives a reason, which is shown word for word, and the fourth gives none
    // yet expects the same sentence.
    for (const Row& row : std::vector<Row>{
             {404, R"({"success":true,"credits":5})",
              "Error while communicating with server. Please try again later."},
             {200, "<html>", "Unknown response from the server, please contact the support team."},
             {200, R"({"success":false,"reason":"This voucher has already been redeemed."})",
              "This voucher has already been redeemed."},
             {200, R"({"success":false})", "This voucher has already been redeemed."}}) {
        platform.network().reply("redeem_voucher.php", row.body, row.status);
        redeem();
        EXPECT_EQ(result()->text(), row.shown) << row.body;
        EXPECT_EQ(result()->style().color, RED) << row.body;
    }
    // Checked after all the rows, so a booking made by any one of them would show here, including
    // the 5 credits promised along with the 404.
    EXPECT_THAT(redeemed, IsEmpty());
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
}

TEST_F(RedeemVoucherScreenTest, ALongReasonStaysOnThePlateAboveTheRedeemButton) {
    std::string reason;
    // Each sentence has 81 characters with its trailing space, so the twelve make a reason of 972.
    for (int sentence = 0; sentence < 12; ++sentence) {
        reason += "This voucher belongs to a promotion that has ended, please ask the support team. ";
    }
    platform.network().reply("redeem_voucher.php", R"({"success":false,"reason":")" + reason + R"("})");
    openForm();
    platform.type("OLD");
    redeem();
    // The whole reason has to be kept, down to its trailing space, so it may not be made to fit by
    // cutting it.
    EXPECT_EQ(result()->text(), reason);
    EXPECT_EQ(result()->style().color, RED);
    const Rect redeemButton = platform.findPicture(files.infoScreen.buttonRedeemVoucher)->stageBounds();
    const Rect shown = result()->stageBounds();
    // Stage y grows downwards, so these two checks hold the text strictly between the label's
    // lower edge and the button's upper edge.
    EXPECT_LT(shown.bottom(), redeemButton.y);
    EXPECT_GT(shown.y, platform.findText("Voucher Code: ")->stageBounds().bottom());
}

TEST_F(RedeemVoucherScreenTest, AFailedBookingRaisesBooksNothingAndFreesTheForm) {
    platform.network().reply("redeem_voucher.php", R"({"success":true,"credits":500,"collect_bonus":9000})");
    openForm();
    // Refuses just one of the two values in the reply. The credits have to stay at 10,000 as well,
    // which shows that a booking takes effect as a whole or not at all.
    refuseWrites("tbl_meter", "NEW.meter = 'COLLECT_BONUS'");
    platform.type("GIFT");
    redeem();
    // The database error has to surface instead of being swallowed, even though the form goes on
    // working.
    EXPECT_THAT(uncaughtError, testing::HasSubstr("GameDB:"));
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
    EXPECT_THAT(redeemed, IsEmpty());
    // The indicator has to go even when the booking throws, because it holds input back for as
    // long as it is shown.
    EXPECT_FALSE(platform.showsActivityIndicator());
    goBack();
    EXPECT_FALSE(platform.showsText("Redeem Credits Voucher"));
}

TEST_F(RedeemVoucherScreenTest, AReplyAfterTheFormHasGoneIsStillBookedOnce) {
    platform.network().reply("redeem_voucher.php", R"({"success":true,"credits":300})");
    platform.network().setLatency(3s);
    // Held in an optional so that the form can be destroyed in mid-test, which the form opened
    // through the lobby does not allow from here.
    std::optional<RedeemVoucherScreen> form(std::in_place);
    form->showRedeemVoucherScreen(files);
    platform.advance(OVERLAY_TIME);
    platform.type("LATE");
    form->startRedeemVoucher();
    // The activity indicator holds the form's buttons back, but the back key leaves the form.
    EXPECT_TRUE(platform.showsActivityIndicator());
    platform.pressBack();
    EXPECT_FALSE(platform.showsActivityIndicator());
    EXPECT_FALSE(Input::getInstance().wantsText());
    platform.advance(OVERLAY_TIME);
    EXPECT_FALSE(platform.showsText("Redeem Credits Voucher"));
    form.reset();

    // Longer than the latency of 3s, even when counted from this point, so the reply has been
    // handled by the time of the checks.
    platform.advance(4s);
    // 10,000 plus 300. The reply names no collect bonus, and the credits are booked without it.
    EXPECT_EQ(meters().getCredits(), Credits{10'300});
    EXPECT_THAT(redeemed, SizeIs(1));
    EXPECT_FALSE(platform.showsActivityIndicator());
}

TEST_F(RedeemVoucherScreenTest, AServerThatNeverAnswersHoldsTheFormOnlyUntilTheDeadline) {
    platform.network().reply("redeem_voucher.php", R"({"success":true,"credits":300})");
    // Far beyond any deadline used here, so the scripted success can play no part and only the
    // deadline can end the wait.
    platform.network().setLatency(24h);
    openForm();
    platform.type("SLOW");
    redeem();
    EXPECT_TRUE(platform.showsActivityIndicator());
    // Stops as soon as the indicator goes. The extra second leaves room for the deadline to be
    // noticed and the result to be shown.
    platform.advanceUntil([&] { return !platform.showsActivityIndicator(); },
                          HttpDeadlines().interactive + 1s);
    EXPECT_EQ(result()->text(), "Error while communicating with server. Please try again later.");
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
    goBack();
    EXPECT_FALSE(platform.showsText("Redeem Credits Voucher"));
}

TEST_F(RedeemVoucherScreenTest, ATouchThatLeavesTheButtonDoesNothingAndTheOtherButtonStillWorks) {
    openForm();
    platform.type("CODE");
    const Vec2 onRedeem = platform.findPicture(files.infoScreen.buttonRedeemVoucher)->stageBounds().centre();
    platform.press(onRedeem);
    platform.moveTo({400, 300});
    platform.release({400, 300});
    // The same wait as in redeem, so that a request sent by mistake would have been recorded by
    // now.
    platform.advance(200ms);
    EXPECT_THAT(platform.network().requestsTo("redeem_voucher.php"), IsEmpty());

    // The abandoned touch must not leave the form deaf to the next one. This button leads back to
    // the About overlay, whose help button is then visible.
    platform.tapPicture(files.ui.buttonExitApp);
    platform.advance(OVERLAY_TIME);
    EXPECT_FALSE(platform.showsText("Redeem Credits Voucher"));
    EXPECT_TRUE(platform.showsPicture(files.infoScreen.buttonHelp));
}

}  // namespace
}  // namespace quenzy::test
