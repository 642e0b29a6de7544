#pragma once

#include "Baker/Kit.hpp"

/// Chezzaro's world: a fairground at night, in wine red and lamplight.
namespace quenzy::baker::fairground {

/// A whole page of sky, with rays from `sun`.
Image sky(Point sun);

/// Ferris wheel, tents and strings of lamps, standing on the height `ground`.
void skyline(Image& page, double ground);

/// A striped, scalloped awning along the top of the page.
void awning(Image& page, double height);

/// A signboard framed in lamps.
Image marquee(Size size, std::string_view words, double textSize);

/// A gold rail set with lamps, across the page.
void lampRail(Image& page, double y);

/// The scene on the tile in the lobby.
Image lobbyTile();

}  // namespace quenzy::baker::fairground
