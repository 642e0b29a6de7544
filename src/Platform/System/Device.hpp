#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/Notices.hpp"
#include "Platform/Core/Singleton.hpp"

namespace quenzy {

struct DeviceFacts {
    std::string platformName;
    std::string platformVersion;
    std::string model;
    /// Random per installation.
    std::string deviceId;
    /// Two capitals, such as "AT"; empty if the locale names no country.
    std::string country;
    /// Two small letters, such as "en".
    std::string language;
    bool isSimulator = false;
    Orientation orientation = Orientation::landscapeRight;

    bool isIphoneOs() const { return platformName == "iPhone OS"; }
};

/// The seam to the machine that the app runs on. Each back end has its own.
class Device : public Singleton<Device> {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    /// Seconds since the epoch.
    virtual std::int64_t wallSeconds() const = 0;
    /// The time that the app has spent computing.
    virtual double processorSeconds() const = 0;

    /// One line on the console.
    virtual void print(std::string_view line) = 0;
    /// Hands a link to the program that the system has for it. False if it is known to have none.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void vibrate() = 0;
    /// While the idle timer is off, the screen is not dimmed or blanked.
    virtual void setIdleTimer(bool enabled) = 0;
};

}  // namespace quenzy
