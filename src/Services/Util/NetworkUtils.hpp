#pragma once

#include <string>
#include <vector>

#include "Platform/Net/Transport.hpp"

namespace quenzy {

/// The forms that are posted to the game server, and the error report, which is one of them.
class NetworkUtils {
public:
    struct Field {
        std::string key;
        std::string value;
    };
    using Form = std::vector<Field>;

    NetworkUtils() = delete;

    /// A POST to `file` in the app's folder on the server, every value URL-escaped, so that no value can
    /// add a field of its own. Nobody waits for it unless `use` says so.
    static HttpRequest formPost(std::string_view file, const Form& form, HttpUse use = HttpUse::Background);
    /// The fields that open a report: the platform, the device and the app's version.
    static Form deviceFields();

    /// Returns at once. A report that cannot be delivered is lost.
    static void sendErrorReport(std::string_view message = "unknown");
};

}  // namespace quenzy
