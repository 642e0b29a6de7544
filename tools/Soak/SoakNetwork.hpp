#pragma once

#include "Rules/Credits.hpp"
#include "Support/Headless/ScriptedTransport.hpp"

namespace quenzy::soak {

/// The network as the random player meets it: content downloads, voucher checks and the casino finder's
/// page that work, and spells in which every request is refused, fails on the server, or takes long.
class SoakNetwork {
public:
    enum class Weather { Fine, Refused, ServerErrors, Slow };

    /// The stand-in server's own voucher: once for each device, then refused as already redeemed.
    static constexpr std::string_view WELCOME_VOUCHER = "QUENZY-WELCOME";
    static constexpr Credits WELCOME_CREDITS{25'000};
    static constexpr Credits WELCOME_COLLECT_BONUS{2'000};

    /// Answers every request on `transport` from now on. The welcome voucher's claim outlives the app,
    /// as the server's record of it does.
    SoakNetwork(test::ScriptedTransport& transport, bool& isWelcomeClaimed);

    void setWeather(Weather weather);
    /// The next voucher other than the welcome one is accepted with these credits, or turned down if there
    /// are none.
    void setNextVoucher(Credits credits) { voucherCredits_ = credits; }

private:
    HttpReply answer(const HttpRequest& request);
    HttpReply redeem(const HttpRequest& request);

    test::ScriptedTransport& transport_;
    bool& isWelcomeClaimed_;
    Weather weather_ = Weather::Fine;
    Credits voucherCredits_;
};

}  // namespace quenzy::soak
