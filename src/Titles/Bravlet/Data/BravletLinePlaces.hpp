#pragma once

#include <array>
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
};

/// Line 1 first.
inline constexpr std::array<BravletLinePlace, 5> BRAVLET_LINE_PLACES{{
    {"winline1", {95, 294}, 0, "wl1Number", {12, 285}, {734, 285}},
    {"winline1", {95, 184}, 0, "wl2Number", {12, 177}, {734, 177}},
    {"winline1", {95, 402}, 0, "wl3Number", {12, 394}, {734, 394}},
    {"winline2", {95, 116}, 30, "wl4Number", {12, 107}, {734, 465}},
    {"winline2", {95, 475}, -30, "wl5Number", {12, 465}, {734, 107}},
}};

}  // namespace quenzy
