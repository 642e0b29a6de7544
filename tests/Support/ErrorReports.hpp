#pragma once

#include <string>
#include <vector>

#include "Platform/Net/Url.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {

/// The messages of the error reports sent so far.
inline std::vector<std::string> errorReports(Headless& platform) {
    constexpr std::string_view FIELD = "&ERR=";
    std::vector<std::string> messages;
    for (const HttpRequest& request : platform.network().requestsTo("error.php")) {
        messages.push_back(urlUnescape(request.body.substr(request.body.find(FIELD) + FIELD.size())));
    }
    return messages;
}

}  // namespace quenzy::test
