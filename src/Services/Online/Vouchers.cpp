#include "Services/Online/Vouchers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "Platform/Net/Http.hpp"
#include "Platform/System/Device.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Online/JsonFields.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/MeterNumber.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr Millis INDICATOR_LINGER = 100ms;

/// A grant given as a number, or as a text that is a finite one; absent, of another type or below 0, it
/// is none. A grant larger than any meter holds is as large as one can be. A text that is no finite
/// number ("inf", "nan", a word) makes the reply malformed, and gives nothing.
std::optional<Credits> grantIn(const Json& reply, const char* name) {
    constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();
    const std::optional<double> number = numberField(reply, name, -NO_LIMIT, NO_LIMIT);
    if (fieldOf(reply, name).is_string() && (!number || !std::isfinite(*number))) {
        return std::nullopt;
    }
    const double grant = number && *number > 0 ? *number : 0;
    return Credits{static_cast<std::int64_t>(std::min(grant, static_cast<double>(MAX_METER_VALUE)))};
}

bool isAccepted(const Json& reply) {
    const Json& success = fieldOf(reply, "success");
    return !success.is_null() && success != false;
}

std::string describe(const VoucherRedeemed& voucher, const Vouchers::Booking& booking) {
    std::string text;
    if (booking.credits > Credits::zero()) {
        text += fmt::format("You have been awarded {} credits, you now have {} credits.",
                            groupedDigits(booking.credits), groupedDigits(booking.balance));
    }
    if (booking.isBonusRaised) {
        text += fmt::format(" Your 4h collect has been increased to {} credits.",
                            groupedDigits(voucher.voucherCollectBonus));
    }
    return !text.empty() ? text
                         : "You already have the same or higher 4h-collect bonus as awarded by this voucher. "
                           "This voucher also contained no credits.";
}

}  // namespace

void Vouchers::redeem(const std::string& code, OnOutcome onOutcome) {
    const HttpRequest request = NetworkUtils::formPost(
        "redeem_voucher.php", {{"device_id", Device::getInstance().facts().deviceId}, {"voucher_code", code}},
        HttpUse::Interactive);
    Http::getInstance().send(
        request, scope_.bind([this, code, onOutcome = std::move(onOutcome)](const HttpReply& reply) {
            // First, so that a booking that fails does not leave the indicator holding the input.
            scope_.after(INDICATOR_LINGER, [] { Dialogs::getInstance().setActivityIndicator(false); });
            takeReply(reply, code, onOutcome);
        }));
    // The player may leave the form while it waits; a voucher accepted after that is still booked.
    Dialogs::getInstance().setActivityIndicator(true, Dialogs::Wait::leftWithBack);
}

Vouchers::Booking Vouchers::bookVoucher(Grant grant) {
    return GameDB::getInstance().doInTransaction([&] {
        MeterStore& meters = MeterStore::getInstance();
        const Credits booked = std::min(grant.credits, MAX_METER_CREDITS - meters.getCredits());
        return Booking{booked, meters.addToCredits(booked),
                       meters.setSafeCollectFreeCredits(grant.collectBonus)};
    });
}

void Vouchers::takeReply(const HttpReply& reply, const std::string& code, const OnOutcome& onOutcome) {
    const Json answer = decodeJson(reply.body);
    const bool isObject = answer.is_object();
    const std::optional<Credits> credits = isObject ? grantIn(answer, "credits") : std::nullopt;
    const std::optional<Credits> collectBonus = isObject ? grantIn(answer, "collect_bonus") : std::nullopt;
    if (reply.error || reply.status >= FIRST_ERROR_STATUS) {
        onOutcome({false, "Error while communicating with server. Please try again later."});
    } else if (!isObject || (isAccepted(answer) && (!credits || !collectBonus))) {
        onOutcome({false, "Unknown response from the server, please contact the support team."});
    } else if (isAccepted(answer)) {
        VoucherRedeemed voucher{code, *credits, *collectBonus};
        const Booking booking =
            bookVoucher({.credits = voucher.voucherCredits, .collectBonus = voucher.voucherCollectBonus});
        voucher.voucherCredits = booking.credits;
        onOutcome({true, describe(voucher, booking)});
        dispatch(voucher);
    } else if (const auto reason = textField(answer, "reason")) {
        onOutcome({false, *reason});
    }
}

}  // namespace quenzy
