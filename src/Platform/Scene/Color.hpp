/*
 * Holds a colour in four bytes and mixes or fades it with results rounded down.
 */
#pragma once

#include <cstdint>

namespace quenzy {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    /// This colour with its alpha multiplied by `opacity`, 0 to 1.
    constexpr Color faded(float opacity) const {
        // The cast drops the fraction: 255 at opacity 0.5 gives 127.
        return {red, green, blue, static_cast<std::uint8_t>(static_cast<float>(alpha) * opacity)};
    }

    /// One colour tinted by another.
    friend constexpr Color operator*(Color a, Color b) {
        // Works in `int`, as 255 * 255 overflows a byte. White changes nothing, and 128 with 128
        // gives 64.
        constexpr auto mix = [](int u, int v) { return static_cast<std::uint8_t>(u * v / 255); };
        return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue), mix(a.alpha, b.alpha)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace quenzy
