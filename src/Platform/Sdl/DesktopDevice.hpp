#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Sdl/UrlOpener.hpp"
#include "Platform/System/Device.hpp"
#include "Platform/System/LogFile.hpp"

namespace quenzy {

/// The Linux machine that the game runs on.
class DesktopDevice final : public Device {
public:
    /// The installation's id is kept in `documents`, and drawn if it is not there. What the game prints
    /// goes to the standard output and into `logFile`.
    DesktopDevice(const std::filesystem::path& documents, const std::filesystem::path& logFile,
                  bool isSimulator);
    ~DesktopDevice() override;

    const DeviceFacts& facts() const override { return facts_; }
    std::int64_t wallSeconds() const override;
    double processorSeconds() const override;
    void print(std::string_view line) override;
    bool openUrl(const std::string& url) override { return urlOpener_.open(url); }
    void vibrate() override;
    void setIdleTimer(bool enabled) override;

    /// Notes how the screen now stands, and tells the app.
    void turn(Orientation orientation);

private:
    class Motor;

    DeviceFacts facts_;
    UrlOpener urlOpener_;
    LogFile log_;
    /// Looked for at the first vibration.
    std::unique_ptr<Motor> motor_;
};

}  // namespace quenzy
