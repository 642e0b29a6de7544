#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Rules/Credits.hpp"
#include "Services/Persistence/Query.hpp"

namespace quenzy {

/// The largest size of a meter's value. A double holds it exactly, and play on top of it cannot overflow.
inline constexpr std::int64_t MAX_METER_VALUE = (std::int64_t{1} << 53) - 1;
/// The most credits that a meter holds.
inline constexpr Credits MAX_METER_CREDITS{MAX_METER_VALUE};

/// The whole part of a decimal number, which may have a sign, a fraction, an exponent and white space
/// around it. Absent for any other text, and for a number that no meter can hold.
std::optional<std::int64_t> parseMeterNumber(std::string_view text);
/// The nearest that a meter can come to a stored value; 0 for one that is no number.
std::int64_t toMeterNumber(const DbValue& value);

}  // namespace quenzy
