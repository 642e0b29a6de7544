/*
 * Composes the lobby tile from the desert, a lit hero figure and the title's name.
 */
#include "Baker/Title/Tile.hpp"

#include "Tarnekh/Figures.hpp"
#include "Tarnekh/Temple.hpp"

namespace quenzy::baker::temple {

Image lobbyTile() {
    const double height = tile::SCENE.height;
    // The desert is always painted at stage width, so the crop keeps its right-hand end, with the
    // bottom edge intact.
    Image scene = desert(height).cropped({STAGE.width - tile::SCENE.width, 0, tile::SCENE.width, height});
    rays(scene, tile::HERO, {.color = {0xFFC860, 0.55}, .count = 22, .radius = 170});
    glow(scene, tile::HERO, 84, {0xFFB040, 0.9}, Blend::Screen);
    scene.draw(wingedSun(216).shadowed({1.5, {0, 1.5}}), tile::NAME - Point{0, 30});
    write(scene, "TARNEKH", tile::NAME + Point{0, 6}, inscription(52).within(tile::NAME_WIDTH));
    tile::slogan(scene, "CHOOSE YOUR FREE GAMES", 0x14207A);
    scene.draw(pharaoh(108).shadowed(), tile::HERO);
    sparkle(scene, {42, 26}, 10);
    return scene;
}

}  // namespace quenzy::baker::temple
