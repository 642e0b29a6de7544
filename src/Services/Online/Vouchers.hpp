#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Net/Transport.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// Sent once a voucher has been booked.
struct VoucherRedeemed {
    std::string voucherCode;
    Credits voucherCredits;
    Credits voucherCollectBonus;
};

/// Has the game server check voucher codes, and books what it grants. It lives as long as the app, so
/// a voucher that the server has accepted is booked even if the form has been closed meanwhile.
class Vouchers : public Singleton<Vouchers> {
public:
    /// What to tell the player.
    struct Outcome {
        bool isSuccess;
        std::string text;
    };
    using OnOutcome = Callback<void(const Outcome&)>;

    /// What a voucher grants: credits now, and a four-hour collect that it may raise.
    struct Grant {
        Credits credits;
        Credits collectBonus;
    };

    struct Booking {
        /// The credits granted or, where the balance cannot hold them all, as many as it can.
        Credits credits;
        Credits balance;
        bool isBonusRaised;
    };

    /// Shows the activity indicator until the reply. A refusal without a reason has no outcome.
    void redeem(const std::string& code, OnOutcome onOutcome);
    static Booking bookVoucher(Grant grant);

private:
    static void takeReply(const HttpReply& reply, const std::string& code, const OnOutcome& onOutcome);

    Scope scope_;
};

}  // namespace quenzy
