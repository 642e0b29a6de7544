#pragma once

#include <sys/types.h>

namespace quenzy {

/// A display for the SDL back end. Where none is set, it starts a virtual one and stops it again.
class VirtualDisplay {
public:
    /// Throws if there is no display and none can be started.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Whether this one is virtual, started for the run.
    bool isVirtual() const { return server_ > 0; }

private:
    pid_t server_ = 0;
};

}  // namespace quenzy
