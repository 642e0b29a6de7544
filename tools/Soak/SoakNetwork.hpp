#pragma once

#include "Rules/Credits.hpp"
#include "Support/Headless/ScriptedTransport.hpp"

namespace quenzy::soak {

/// The network as the random player meets it: content downloads and voucher checks that work, and
/// spells in which every request is refused, fails on the server, or takes long.
class SoakNetwork {
public:
    enum class Weather { Fine, Refused, ServerErrors, Slow };

    /// Answers every request on `transport` from now on.
    explicit SoakNetwork(test::ScriptedTransport& transport);

    void setWeather(Weather weather);
    /// The next voucher is accepted with these credits, or turned down if there are none.
    void setNextVoucher(Credits credits) { voucherCredits_ = credits; }

private:
    HttpReply answer(const HttpRequest& request) const;

    test::ScriptedTransport& transport_;
    Weather weather_ = Weather::Fine;
    Credits voucherCredits_ = 0;
};

}  // namespace quenzy::soak
