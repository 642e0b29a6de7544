#pragma once

#include <string>

#include "Platform/Scene/Font.hpp"

namespace quenzy {

/// Measures lines of type for one thread. Each ruler opens fonts of its own, so that a thread that lays
/// text out beside the frame loop touches nothing that the frame thread draws with.
class Ruler {
public:
    Ruler() = default;
    virtual ~Ruler() = default;
    Ruler(const Ruler&) = delete;
    Ruler& operator=(const Ruler&) = delete;

    /// As wide as the frame thread's `Graphics::measureLine` says.
    virtual float measureLine(const std::string& line, Font font, float size) = 0;
};

}  // namespace quenzy
