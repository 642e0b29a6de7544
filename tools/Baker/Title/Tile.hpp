#pragma once

#include <functional>
#include <string_view>

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Kit/Lettering.hpp"

/// A title's tile in the lobby's game list: a glimpse of its world, its hero on the left and its name.
namespace quenzy::baker::tile {

/// The size of the scene; the frame covers its outermost five pixels.
constexpr Size SCENE{380, 122};
constexpr Point HERO{68, 62};
constexpr Point NAME{250, 52};
constexpr double NAME_WIDTH = 236;

/// A line under the name that says what is special about the title.
void slogan(Image& scene, std::string_view words, Color band);

/// Orders the tile that ships with the app and the one that comes with the title's content. If the content
/// has to be fetched, the first carries a download mark.
void describe(Bakery& bakery, std::string_view titleKey, const std::string& packagedFile,
              std::function<Image()> drawScene, const Paint& frame = GOLD);

}  // namespace quenzy::baker::tile
