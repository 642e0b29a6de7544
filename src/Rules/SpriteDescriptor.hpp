#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quenzy {

/// A picture cut into equal cells, counted row by row. Each cell holds one frame inside a 1-point border.
struct SheetRecord {
    std::string name;  ///< The file.
    int numberOfSprites = 0;
    int spriteWidth = 0;  ///< The size of a cell.
    int spriteHeight = 0;
    int frameWidth = 0;  ///< The size at which a frame is shown.
    int frameHeight = 0;
};

/// What a sprite animation is made from.
struct SpriteDescriptor {
    SheetRecord sprite;
    int duration = 0;           ///< Milliseconds for one pass.
    std::optional<int> loop;    ///< The number of passes; without it the animation never ends.
    std::vector<int> sequence;  ///< The frames of one pass, counted from 1.
};

}  // namespace quenzy
