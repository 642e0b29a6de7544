#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Rules/Finals.hpp"

namespace quenzy {

/// Which half of the bonus pair took part in the biggest win, when just one of them did.
enum class SpecialAnimation { None, Left, Right };

/// A cell that is animated.
struct AniCell {
    const SymbolEntry* symbol = nullptr;  ///< Its `sprite` is the animation.
    int multi = 1;
    bool frame = false;  ///< Set on the cells of a scatter win.
};

/// The cells to animate and the sound to play for the biggest win of a spin.
struct AniMatrix {
    std::array<std::array<std::optional<AniCell>, VISIBLE_ROWS>, MAX_REELS> reels{};
    std::string_view audio;  ///< The sound of the symbol that paid; empty when it has none.
    int num = 0;             ///< That symbol.
    SpecialAnimation specialAnimation = SpecialAnimation::None;

    std::optional<AniCell>& at(ReelCell cell) { return numbered(numbered(reels, cell.reel), cell.row); }
    [[nodiscard]] const std::optional<AniCell>& at(ReelCell cell) const {
        return numbered(numbered(reels, cell.reel), cell.row);
    }
};

}  // namespace quenzy
