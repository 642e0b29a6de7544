/*
 * Starts a looping or single sprite over each cell that has an animated symbol, and notes how long
 * the show lasts.
 */
#include "Engine/GameCore/SymbolAnimation.hpp"

#include "Services/Util/Animations.hpp"

namespace quenzy {

SymbolAnimation::SymbolAnimation(const AniMatrix& matrix, const ReelWindowPosition& window, Folder folder) {
    for (const ReelCell cell : window.cells()) {
        const std::optional<AniCell>& animated = matrix.at(cell);
        // A cell without an animation, or whose symbol has no sprite, stays empty. If that holds
        // for all, `playTime` is 1 ms.
        if (!animated || !animated->symbol->sprite) {
            continue;
        }
        const SpriteDescriptor& source = *animated->symbol->sprite;
        const Vec2 centre = window.at(cell).centre();
        sprites_->add(newAnimation(source, {.sequenceName = "symbol", .baseDir = folder, .centre = centre}))
            ->play();
        // Passes of 800 ms and 1000 ms, the latter looped twice, give a play time of 2000 ms. A
        // sprite without a loop count counts as one pass.
        if (Millis(source.duration) > longestPass_) {
            longestPass_ = Millis(source.duration);
            passes_ = source.loop.value_or(1);
        }
    }
}

}  // namespace quenzy
