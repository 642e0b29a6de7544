#pragma once

#include <fmt/core.h>

#include "Platform/System/Device.hpp"

namespace quenzy {

/// Writes one line of diagnostics to the console.
template <typename... Args>
void printLine(fmt::format_string<Args...> format, Args&&... args) {
    Device::getInstance().print(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quenzy
