#include "Services/Persistence/MeterNumber.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Services/Util/Trim.hpp"

namespace quenzy {
namespace {

constexpr auto LIMIT = static_cast<double>(MAX_METER_VALUE);

/// Whether a number that is too small or too large for a double lies below one, and so counts as 0.
/// The power of ten of its first significant digit tells.
bool isBelowOne(std::string_view text) {
    const std::size_t exponentAt = text.find_first_of("eE");
    std::int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = text.substr(exponentAt + 1);
        // An exponent may have a sign, which the integer reader takes only when it is a minus.
        if (digits.starts_with('+')) {
            digits.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), exponent);
        if (error == std::errc::result_out_of_range) {
            return digits.starts_with('-');
        }
    }
    const std::string_view mantissa = text.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true;
    }
    const auto place = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(first);
    const std::int64_t power = first < point ? place - 1 : place;
    return power + exponent < 0;
}

}  // namespace

std::optional<std::int64_t> parseMeterNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::result_out_of_range && end == text.end() && isBelowOne(text)) {
        return 0;
    }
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
