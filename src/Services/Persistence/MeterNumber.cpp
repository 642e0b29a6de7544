#include "Services/Persistence/MeterNumber.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Services/Util/Trim.hpp"

namespace quenzy {
namespace {

constexpr auto LIMIT = static_cast<double>(MAX_METER_VALUE);

}  // namespace

std::optional<std::int64_t> parseMeterNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number) || std::abs(number) > LIMIT) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

std::int64_t toMeterNumber(const DbValue& value) {
    if (const auto* const whole = std::get_if<std::int64_t>(&value)) {
        return std::clamp(*whole, -MAX_METER_VALUE, MAX_METER_VALUE);
    }
    // SQLite stores no NaN.
    const auto* const real = std::get_if<double>(&value);
    return real != nullptr ? static_cast<std::int64_t>(std::clamp(*real, -LIMIT, LIMIT)) : 0;
}

}  // namespace quenzy
