#pragma once

#include "Baker/TitleKit.hpp"

/// Quimbly's world: floes and bergs on a dark sea, under the northern lights.
namespace quenzy::baker::ice {

constexpr Color DEEP = 0x10245A;
constexpr Color BERRY = 0xE0188C;
constexpr Paint GLACIER = Paint::vertical({{0, 0xFFFFFF}, {0.3, 0xB4ECFF}, {0.7, 0x58B8F4}, {1, 0x9CE0FF}});
constexpr Paint CANDY = Paint::vertical({{0, 0xFFB0DC}, {0.45, 0xFF3C9C}, {1, 0xB80868}});

/// The sky, the bergs, the sea and, from the height `shore` down, the snow.
Image landscape(Size size, double shore);

/// Where the game page's snow begins, and where the seals come up through it.
constexpr double SHORE = 108;
constexpr Point holeAt(int side) {
    return {400 + side * 238, 120};
}
/// The game page's landscape, with the seals' holes.
Image home(Size size);

void berg(Image& image, Point foot, Size size, unsigned seed);
void snowflake(Image& image, Point centre, double radius, Color color = WHITE);
/// With snow lying on everything that faces upwards.
Image snowedOn(const Image& image, double depth);
/// A bank of snow between two points of one height, with icicles up to this length.
void snowLedge(Image& image, Point left, double width, double icicles, unsigned seed);
/// The wall of ice blocks round the reels.
void iceWall(Image& page, const Title& title);

Lettering chubby(double size, const Paint& face = CANDY);

}  // namespace quenzy::baker::ice
