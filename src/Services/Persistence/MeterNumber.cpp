#include "Services/Persistence/MeterNumber.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quenzy {
namespace {

constexpr auto LIMIT = static_cast<double>(MAX_METER_VALUE);

}  // namespace

std::optional<std::int64_t> parseMeterNumber(std::string_view text) {
    text = trimWhiteSpace(text);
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

std::string_view trimWhiteSpace(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

}  // namespace quenzy
