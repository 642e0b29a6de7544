#pragma once

#include <exception>
#include <string>

namespace quenzy {

/// The stack as it was when this thread threw `error`, or nothing if that is too long ago.
std::string describeThrowSite(const std::exception& error);

}  // namespace quenzy
