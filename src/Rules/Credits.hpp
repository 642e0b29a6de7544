#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>

#include <fmt/format.h>

namespace quenzy {

/// A plain whole number that scales an amount: a line count, a multiplier, a number of games.
template <typename T>
concept Count = std::integral<T> && !std::same_as<T, bool>;

/// An amount of play credits: a balance, a bet or a win. It is made from a number only on purpose, and
/// gives its number back only when asked (`count()`), so that an amount and a count cannot trade places.
class Credits {
public:
    constexpr Credits() = default;
    constexpr explicit Credits(std::int64_t count) : count_(count) {}

    static constexpr Credits zero() { return Credits{}; }

    /// The number, for the database, the wire and the few sums that are not about money.
    [[nodiscard]] constexpr std::int64_t count() const { return count_; }

    constexpr Credits& operator+=(Credits other) {
        count_ += other.count_;
        return *this;
    }
    constexpr Credits& operator-=(Credits other) {
        count_ -= other.count_;
        return *this;
    }

    template <Count N>
    constexpr Credits& operator*=(N times) {
        count_ *= static_cast<std::int64_t>(times);
        return *this;
    }

    friend constexpr Credits operator+(Credits a, Credits b) { return a += b; }
    friend constexpr Credits operator-(Credits a, Credits b) { return a -= b; }
    friend constexpr Credits operator-(Credits a) { return Credits{-a.count_}; }

    template <Count N>
    friend constexpr Credits operator*(Credits a, N times) {
        return a *= times;
    }
    template <Count N>
    friend constexpr Credits operator*(N times, Credits a) {
        return a * times;
    }
    /// Rounds towards zero, as integers do.
    template <Count N>
    friend constexpr Credits operator/(Credits a, N parts) {
        return Credits{a.count_ / static_cast<std::int64_t>(parts)};
    }

    /// How many whole times `b` goes into `a`.
    friend constexpr std::int64_t operator/(Credits a, Credits b) { return a.count_ / b.count_; }

    friend constexpr bool operator==(Credits, Credits) = default;
    friend constexpr std::strong_ordering operator<=>(Credits a, Credits b) { return a.count_ <=> b.count_; }

private:
    std::int64_t count_ = 0;
};

/// The amount as a sentence tells it to a player, its digits grouped in threes: "5,200".
inline std::string groupedDigits(Credits credits) {
    const std::int64_t count = credits.count();
    // Negated as unsigned, so that the smallest amount keeps its digits.
    std::uint64_t rest =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string digits;
    for (int written = 0; written == 0 || rest > 0; ++written) {
        if (written > 0 && written % 3 == 0) {
            digits.insert(digits.begin(), ',');
        }
        digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
        rest /= 10;
    }
    return count < 0 ? "-" + digits : digits;
}

inline std::ostream& operator<<(std::ostream& out, Credits credits) {
    return out << credits.count();
}

}  // namespace quenzy

/// Formats as the number does, and takes the same width, fill and alignment options.
template <>
struct fmt::formatter<quenzy::Credits> : fmt::formatter<std::int64_t> {
    auto format(quenzy::Credits credits, format_context& context) const {
        return fmt::formatter<std::int64_t>::format(credits.count(), context);
    }
};
