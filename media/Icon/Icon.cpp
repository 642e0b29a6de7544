// The game's icon for the desktop's menus, its window and its package: a crowned gold Q on the lobby's
// violet, drawn once as vector art and rendered at every size that the icon theme asks for.

#include <array>

#include <fmt/format.h>

#include "Baker/Kit.hpp"

namespace quenzy::baker {
namespace {

constexpr Size VIEW{256, 256};
/// Below this the crown and the rays are only noise, so the small icons show the letter alone.
constexpr int SMALLEST_DETAILED = 32;
constexpr std::array SIZES{16, 24, 32, 48, 64, 128, 256, 512};

constexpr std::string_view DEFINITIONS = R"svg(<defs>
<radialGradient id="q-ground" cx="0.5" cy="0.38" r="0.72">
<stop offset="0" stop-color="#A468F5"/><stop offset="0.55" stop-color="#5E22B8"/>
<stop offset="1" stop-color="#2A0C62"/></radialGradient>
<linearGradient id="q-rim" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFF0B0"/><stop offset="0.5" stop-color="#E8A832"/>
<stop offset="1" stop-color="#9A5608"/></linearGradient>
<linearGradient id="q-gold" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFF6C4"/><stop offset="0.32" stop-color="#FFD447"/>
<stop offset="0.62" stop-color="#F29E00"/><stop offset="1" stop-color="#B85E00"/></linearGradient>
<linearGradient id="q-gleam" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.75"/>
<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>
<clipPath id="q-plate"><rect x="10" y="10" width="236" height="236" rx="50"/></clipPath>
</defs>)svg";

constexpr std::string_view RAYS =
    "M128 140L426.8 113.0L426.8 167.0ZM128 140L414.4 229.4L393.7 279.3ZM128 140L358.3 332.2L320.2 370.3Z"
    "M128 140L267.3 405.7L217.4 426.4ZM128 140L155.0 438.8L101.0 438.8ZM128 140L38.6 426.4L-11.3 405.7Z"
    "M128 140L-64.2 370.3L-102.3 332.2ZM128 140L-137.7 279.3L-158.4 229.4ZM128 140L-170.8 167.0L-170.8 113.0Z"
    "M128 140L-158.4 50.6L-137.7 0.7ZM128 140L-102.3 -52.2L-64.2 -90.3ZM128 140L-11.3 -125.7L38.6 -146.4Z"
    "M128 140L101.0 -158.8L155.0 -158.8ZM128 140L217.4 -146.4L267.3 -125.7ZM128 140L320.2 -90.3L358.3 -52.2Z"
    "M128 140L393.7 0.7L414.4 50.6Z";

/// The letter: a ring and its tail, about a centre, in the three passes of the game's lettering.
std::string letter(Point centre, double outer, double inner) {
    const std::string shape = fmt::format(
        R"svg(<path fill-rule="evenodd" d="M{0} {1}m-{2} 0a{2} {2} 0 1 0 {4} 0a{2} {2} 0 1 0 -{4} 0Z)svg"
        R"svg(M{0} {1}m-{3} 0a{3} {3} 0 1 0 {5} 0a{3} {3} 0 1 0 -{5} 0Z"/>)svg"
        R"svg(<rect x="-16" y="-40" width="32" height="80" rx="11" transform="translate({6} {7}) rotate(-50)"/>)svg",
        centre.x, centre.y, outer, inner, 2 * outer, 2 * inner, centre.x + outer * 0.62,
        centre.y + outer * 0.66);
    return fmt::format(
        R"svg(<g fill="#FFF0B0" stroke="#FFF0B0" stroke-width="22" stroke-linejoin="round">{0}</g>)svg"
        R"svg(<g fill="#3C1400" stroke="#3C1400" stroke-width="13" stroke-linejoin="round">{0}</g>)svg"
        R"svg(<g fill="url(#q-gold)">{0}</g><g fill="url(#q-gleam)">{0}</g>)svg",
        shape);
}

std::string elements(bool detailed) {
    std::string plate =
        R"svg(<rect x="10" y="10" width="236" height="236" rx="50" fill="url(#q-ground)"/>)svg";
    if (detailed) {
        plate += fmt::format(
            R"svg(<path clip-path="url(#q-plate)" fill="#FFFFFF" fill-opacity="0.08" d="{}"/>)svg", RAYS);
    }
    plate += R"svg(<rect x="10" y="10" width="236" height="236" rx="50" fill="none" stroke="url(#q-rim)" )svg"
             R"svg(stroke-width="9"/>)svg";
    if (!detailed) {
        return fmt::format("{}{}{}", DEFINITIONS, plate, letter({126, 124}, 86, 44));
    }
    return fmt::format(R"svg({}{}{}<g transform="translate(82 0) scale(2.875)">{}</g>)svg", DEFINITIONS,
                       plate, letter({124, 152}, 74, 38), emojiElements("crown"));
}

std::string document() {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)svg",
                       VIEW.width, VIEW.height, elements(true));
}

}  // namespace

void describe(Bakery& bakery) {
    for (const int size : SIZES) {
        bakery.picture({fmt::format("icons/hicolor/{0}x{0}/apps/com.orvalt.Quenzy.png", size)},
                       [size] { return svg(elements(size >= SMALLEST_DETAILED), VIEW, size / VIEW.width); });
    }
    bakery.add({.output = {"icons/hicolor/scalable/apps/com.orvalt.Quenzy.svg"}, .recipe = document});
    // The window's own icon, which the game loads from its resources.
    bakery.picture(resource("icon.png"), [] { return svg(elements(true), VIEW, 0.25); });
}

}  // namespace quenzy::baker
