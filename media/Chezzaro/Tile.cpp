/*
 * Paints the lobby tile back to front on one image: the sky cropped to the scene, its glow, the
 * awning, the signboard, the slogan, then the fruit and a sparkle, so a later call lands over an
 * earlier one.
 */
#include "Baker/Title/Tile.hpp"

#include "Baker/Title/Fruit.hpp"
#include "Chezzaro/Fairground.hpp"

namespace quenzy::baker::fairground {

Image lobbyTile() {
    Image scene = sky(tile::HERO).cropped({0, 0, tile::SCENE.width, tile::SCENE.height});
    glow(scene, tile::HERO, 80, {0xFFC860, 0.85}, Blend::Screen);
    awning(scene, 19);
    scene.draw(marquee({256, 70}, "CHEZZARO", 40), tile::NAME + Point{-6, -1});
    tile::slogan(scene, "25 LINES OF FRUIT", 0x3A0A50);
    scene.draw(fruit::lemon(50).shadowed(), {34, 92}, {.rotation = 8});
    scene.draw(fruit::seven(98, RED).shadowed(), tile::HERO + Point{-4, -1}, {.rotation = -8});
    scene.draw(fruit::cherries(64).shadowed(), {104, 85});
    sparkle(scene, {38, 28}, 11);
    return scene;
}

}  // namespace quenzy::baker::fairground
