/*
 * Registers the installation by posting the system data to the server, and remembers success as a
 * text in the settings. The presence of that text is the whole test: isDeviceRegistered() does not
 * look at what it says.
 */
#include "Services/Online/RegisterDevice.hpp"

#include <fmt/core.h>

#include "Platform/Net/Http.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Globals.hpp"
#include "Services/Online/CollectData.hpp"
#include "Services/Persistence/SettingsStore.hpp"

namespace quenzy {

RegisterDevice::RegisterDevice() {
    if (!isDeviceRegistered()) {
        registerDevice();
    }
}

bool RegisterDevice::isDeviceRegistered() {
    return SettingsStore::getInstance().getString(SettingsStore::REGISTRATION_INFORMATION).has_value();
}

void RegisterDevice::registerDevice() {
    const HttpRequest request = NetworkUtils::formPost("welcome.php", CollectData::getSytemData());
    Http::getInstance().send(request, scope_.bind([](const HttpReply& reply) {
        // Only this exact phrase, in this case, counts as success. Any other reply stores nothing,
        // so the next object constructed tries again.
        if (!reply.error && reply.body.find("registration successful") != std::string::npos) {
            createRegistrationFile();
        }
    }));
}

void RegisterDevice::createRegistrationFile() {
    const DeviceFacts& device = Device::getInstance().facts();
    const std::string line = fmt::format(
        "{} - Orvalt Quenzy v{}: {} {} {} {}", Globals::settings().maker.company, GLOBAL_APP_VERSION,
        device.model, device.platformName, device.platformVersion, CollectData::resolution());
    SettingsStore::getInstance().setValue(SettingsStore::REGISTRATION_INFORMATION, line);
}

}  // namespace quenzy
