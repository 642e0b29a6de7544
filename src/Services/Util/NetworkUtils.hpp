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

    /// A POST to `file` in the app's folder on the server. The values go as they are: escape them first.
    static HttpRequest formPost(std::string_view file, const Form& form);
    /// The fields that open a report: the platform, the device and the app's version.
    static Form deviceFields();

    /// Returns at once. A report that cannot be delivered is lost.
    static void sendErrorReport(std::string_view message = "unknown");
};

}  // namespace quenzy
