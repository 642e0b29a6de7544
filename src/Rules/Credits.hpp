#pragma once

#include <cstdint>

namespace quenzy {

/// An amount of play credits: a balance, a bet or a win.
using Credits = std::int64_t;

}  // namespace quenzy
