#pragma once

#include <cstdint>

namespace quenzy {

/// Keeps one part of SDL running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(std::uint32_t flag);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return isRunning_; }

private:
    std::uint32_t flag_;
    bool isRunning_;
};

}  // namespace quenzy
