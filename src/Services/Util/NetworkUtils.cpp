/*
 * Builds form posts for the server and sends the error report as one of them. The device fields
 * come first and the message follows under "ERR".
 */
#include "Services/Util/NetworkUtils.hpp"

#include <fmt/core.h>

#include "Platform/Net/Http.hpp"
#include "Platform/Net/Url.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Globals.hpp"

namespace quenzy {

HttpRequest NetworkUtils::formPost(std::string_view file, const Form& form, HttpUse use) {
    HttpRequest request{.method = HttpMethod::Post,
                        .url = Globals::server().appUrl(file),
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .use = use};
    // The separator goes before every field, the first included: a=1 and b=2 give "&a=1&b=2". Only
    // the value is escaped, so a key must be text that needs no escaping.
    for (const auto& [key, value] : form) {
        request.body += fmt::format("&{}={}", key, urlEscape(value));
    }
    return request;
}

NetworkUtils::Form NetworkUtils::deviceFields() {
    const DeviceFacts& device = Device::getInstance().facts();
    return {{"OS", device.platformName},
            {"v", device.platformVersion},
            {"DEV", device.model},
            {"ID", device.deviceId},
            {"VOK", std::string(GLOBAL_APP_VERSION)}};
}

void NetworkUtils::sendErrorReport(std::string_view message) {
    Form form = deviceFields();
    form.push_back({"ERR", std::string(message)});
    Http::getInstance().send(formPost("error.php", form));
}

}  // namespace quenzy
