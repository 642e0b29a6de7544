#pragma once

#include <vector>

#include "Platform/System/Device.hpp"
#include "Platform/Time/Millis.hpp"

namespace quenzy::test {

/// A made-up machine. A test sets its facts and clocks, and reads what the app has done to it.
class HeadlessDevice final : public Device {
public:
    /// 2024-01-01, midnight UTC.
    static constexpr std::int64_t FIRST_SECOND = 1'704'067'200;

    const DeviceFacts& facts() const override { return settableFacts; }
    std::int64_t wallSeconds() const override;
    double processorSeconds() const override;
    void print(std::string_view line) override { console.emplace_back(line); }
    bool openUrl(const std::string& url) override;
    void vibrate() override { ++vibrations; }
    void setIdleTimer(bool enabled) override { isIdleTimerEnabled = enabled; }

    /// Moves the wall clock, and nothing else. `Headless` calls it in every frame.
    void passWallTime(Millis time) { wallTime_ += time; }
    void setWallSeconds(std::int64_t seconds) { wallTime_ = std::chrono::seconds(seconds - FIRST_SECOND); }
    /// The processor clock moves only by this.
    void passProcessorTime(Millis time) { processorTime_ += time; }
    /// Whether a line on the console holds `part`.
    bool hasPrinted(std::string_view part) const;

    DeviceFacts settableFacts{.platformName = "Linux",
                              .platformVersion = "6.1",
                              .model = "Headless",
                              .deviceId = "0123456789abcdef0123456789abcdef",
                              .country = "AT",
                              .language = "en"};
    /// A link that begins with one of these has no program to open it.
    std::vector<std::string> unhandledUrls;

    std::vector<std::string> console;
    /// Every link that the app tried to open.
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool isIdleTimerEnabled = true;

private:
    Millis wallTime_{};
    Millis processorTime_{};
};

}  // namespace quenzy::test
