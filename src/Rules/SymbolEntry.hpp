#pragma once

#include <optional>
#include <string>

#include "Rules/SpriteDescriptor.hpp"

namespace quenzy {

/// One symbol of a title: what it counts as, and how it looks and sounds.
struct SymbolEntry {
    int num = 0;
    std::string key;
    std::string image;                       ///< The still picture on the reels.
    std::optional<SpriteDescriptor> sprite;  ///< The win animation.
    std::string audio;                       ///< The win sound; empty when there is none.
    bool wild = false;
    bool scatter = false;
    bool bonusL = false;  ///< The left half of a pair that starts a bonus game.
    bool bonusR = false;  ///< Its right half.
};

}  // namespace quenzy
