/*
 * Opens the store page through a URL that the system hands to its store app, with the id escaped.
 */
#include "Platform/Billing/StorePage.hpp"

#include <algorithm>

#include "Platform/Net/Url.hpp"
#include "Platform/System/Device.hpp"

namespace quenzy {

bool showStorePage(const std::string& storeId, const std::vector<std::string>& androidStores) {
    Device& device = Device::getInstance();
    if (device.facts().isIphoneOs()) {
        return device.openUrl("itms-apps://app/" + urlEscape(storeId));
    }
    // An empty list counts as carried; one without "google" gives false and opens nothing.
    const bool isCarried = androidStores.empty() || std::ranges::count(androidStores, "google") > 0;
    return isCarried && device.openUrl("market://details?id=" + urlEscape(storeId));
}

}  // namespace quenzy
