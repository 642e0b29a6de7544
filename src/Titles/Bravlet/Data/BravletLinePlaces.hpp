#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quenzy {

/// Where the pictures of one line lie on Bravlet's game page.
struct BravletLinePlace {
    struct Corner {
        float x;
        float y;
    };

    std::string_view picture;  ///< A key of `gameGraphics`.
    Corner corner;
    float rotation;  ///< About that corner.
    std::string_view badge;
    Corner leftBadge;
    Corner rightBadge;
    /// The line's colour as 0xRRGGBB: its lamps, its track and its diagram in the rules are painted in
    /// it, and its beam, which lines of one shape share, is tinted with it.
    std::uint32_t colour;
};

/// The beam pictures are drawn for the biggest win; a line that wins less is shown thinner, down to this
/// part of the height. The middle of the beam stays where the picture's middle is.
inline constexpr float BRAVLET_BEAM_HEIGHT = 36;
inline constexpr float BRAVLET_THINNEST_BEAM = 0.5F;

/// Line 1 first.
inline constexpr std::array<BravletLinePlace, 5> BRAVLET_LINE_PLACES{{
    {"winline1", {95, 294}, 0, "wl1Number", {12, 285}, {734, 285}, 0xFF3040},
    {"winline1", {95, 184}, 0, "wl2Number", {12, 177}, {734, 177}, 0xFFC81E},
    {"winline1", {95, 402}, 0, "wl3Number", {12, 394}, {734, 394}, 0x30B4FF},
    {"winline2", {95, 116}, 30, "wl4Number", {12, 107}, {734, 465}, 0xFF5AD8},
    {"winline2", {95, 475}, -30, "wl5Number", {12, 465}, {734, 107}, 0xFF8418},
}};

}  // namespace quenzy
