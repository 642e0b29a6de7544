#pragma once

#include "Baker/TitleKit.hpp"

/// Velmorra's world: a graveyard in violet night and green mist.
namespace quenzy::baker::graveyard {

constexpr Color MOONSHINE = 0xFFF3B8;
constexpr Color WISP = 0x7CFF5A;
constexpr Color SHADE = 0x0A0418;
constexpr Paint SLIME = Paint::vertical({{0, 0xF4FF9A}, {0.4, 0x8CE81E}, {1, 0x1E8A1C}});
constexpr Paint OLD_SILVER =
    Paint::vertical({{0, 0xE4E0FF}, {0.3, 0x8F88C0}, {0.6, 0x4C4680}, {1, 0x9A92C8}});
constexpr Paint BONE_WHITE = Paint::vertical({{0, 0xFFFBE8}, {1, 0xE2D4AA}});

/// Stars and clouds, down to the height `horizon`.
/// Clouds drift across it unless the night is clear.
Image sky(Size size, double horizon, bool isOvercast = true);

/// Hills, chapel, dead trees, graves and railings, standing on the height `ground`.
void churchyard(Image& page, double ground);

Image moon(double diameter);
/// One half of the sleeping moon's face, in a picture of the whole moon's size; `side` is -1 or 1.
Image moonHalf(double diameter, int side, bool awake = false);

/// `flap` runs from -1, wings down, to 1.
void bat(Image& image, Point at, double span, double flap, double tilt = 0);
/// Threads that fan out from `hub` between two angles.
void cobweb(Image& image, Point hub, double radius, double from, double to, int spokes, Color silk);

/// A pointed window.
Path lancet(Box box);
/// Weathered masonry in the shape of the path, cut to its bounds.
Image stonework(const Path& shape, Color stone, unsigned seed = 1);
/// The wall of a crypt round the reels, with its pillars.
void crypt(Image& page, const Title& title);

Lettering dripping(double size, const Paint& face = SLIME);

}  // namespace quenzy::baker::graveyard
