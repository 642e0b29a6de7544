#pragma once

#include <string>

#include "Platform/Scene/Font.hpp"

namespace quenzy {

/// Measures lines of type for one thread, and sets them ahead of the frame that shows them. Each ruler
/// opens fonts of its own, so that a thread that lays text out beside the frame loop touches nothing
/// that the frame thread draws with.
class Ruler {
public:
    Ruler() = default;
    virtual ~Ruler() = default;
    Ruler(const Ruler&) = delete;
    Ruler& operator=(const Ruler&) = delete;

    /// As wide as the frame thread's `Graphics::measureLine` says.
    virtual float measureLine(const std::string& line, Font font, float size) = 0;
    /// Sets the pixels of a line on this thread, so that the frame thread only uploads them when a
    /// text asks for the same line ahead. Lines that no text asks for soon are dropped.
    virtual void setAhead(const std::string& line, Font font, float size) = 0;
};

}  // namespace quenzy
