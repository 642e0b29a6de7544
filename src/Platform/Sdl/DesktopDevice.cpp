/*
 * Answers the app's questions about the machine and acts on it for the app. The constructor
 * gathers the facts once: the id from the documents folder, then the system and the locale. After
 * that only `turn` changes them. Printed lines go to the console and the log, and the rumble motor
 * is looked for only when a vibration is first asked for.
 */
#include "Platform/Sdl/DesktopDevice.hpp"

#include <ctime>
#include <fstream>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Sdl/Subsystem.hpp"
#include "Platform/System/Random.hpp"

namespace quenzy {
namespace {

constexpr std::size_t ID_DIGITS = 32;
constexpr float RUMBLE_STRENGTH = 0.6F;
constexpr Uint32 RUMBLE_MILLISECONDS = 200;

std::string firstLineOf(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

// Accepts exactly 32 lowercase hex digits; anything else, such as an empty or missing file or an
// id with a capital letter, is replaced. Each seed is padded to 16 digits, so a seed of 255 gives
// fourteen zeros and "ff".
std::string installationId(const std::filesystem::path& file) {
    std::string id = firstLineOf(file);
    if (id.size() != ID_DIGITS || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        id = fmt::format("{:016x}{:016x}", Random::freshSeed(), Random::freshSeed());
        // Where it cannot be kept, the game still runs, under a new id each time.
        std::ofstream(file) << id << '\n';
    }
    return id;
}

void addSystem(DeviceFacts& facts) {
    utsname system{};
    uname(&system);
    const std::string product = firstLineOf("/sys/class/dmi/id/product_name");
    facts.platformName = "Linux";
    facts.platformVersion = system.release;
    facts.model = product.empty() ? system.machine : product;
}

void addLocale(DeviceFacts& facts) {
    // SDL returns the list as one block, so a single `SDL_free` releases it. An entry with a null
    // language ends the list, hence that check.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> best(SDL_GetPreferredLocales(), &SDL_free);
    // The "C" locale is no language.
    const bool isKnown = best && best->language != nullptr && std::string_view(best->language).size() == 2;
    facts.language = isKnown ? best->language : "en";
    facts.country = isKnown && best->country != nullptr ? best->country : "";
}

}  // namespace

/// The first thing plugged in that can rumble, if there is one.
class DesktopDevice::Motor {
public:
    Motor() {
        const int count = haptics_.isRunning() ? SDL_NumHaptics() : 0;
        for (int index = 0; index < count && !device_; ++index) {
            device_.reset(SDL_HapticOpen(index));
            // A device that opens but cannot rumble is closed again, and the loop tries the next.
            if (device_ && SDL_HapticRumbleInit(device_.get()) != 0) {
                device_.reset();
            }
        }
    }

    void rumble() const {
        if (device_) {
            SDL_HapticRumblePlay(device_.get(), RUMBLE_STRENGTH, RUMBLE_MILLISECONDS);
        }
    }

private:
    // Declared before `device_`, so that the device is closed first on destruction.
    Subsystem haptics_{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device_{nullptr, &SDL_HapticClose};
};

DesktopDevice::DesktopDevice(const std::filesystem::path& documents, const std::filesystem::path& logFile,
                             bool isSimulator)
    : facts_{.deviceId = installationId(documents / "device.id"), .isSimulator = isSimulator}, log_(logFile) {
    addSystem(facts_);
    addLocale(facts_);
}

// Defined here because `motor_` can only be deleted where `Motor` is complete.
DesktopDevice::~DesktopDevice() = default;

std::int64_t DesktopDevice::wallSeconds() const {
    return std::time(nullptr);
}

double DesktopDevice::processorSeconds() const {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void DesktopDevice::print(std::string_view line) {
    // Not through fmt, which throws when the console has gone.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    log_.write(line);
}

void DesktopDevice::vibrate() {
    if (!motor_) {
        motor_ = std::make_unique<Motor>();
    }
    motor_->rumble();
}

void DesktopDevice::setIdleTimer(bool enabled) {
    enabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void DesktopDevice::turn(Orientation orientation) {
    // Stored before the dispatch, so that a listener that reads `facts()` finds the new
    // orientation.
    facts_.orientation = orientation;
    dispatch(OrientationChanged{orientation});
}

}  // namespace quenzy
