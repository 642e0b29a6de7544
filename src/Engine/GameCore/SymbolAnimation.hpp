#pragma once

#include "Engine/GameCore/ReelWindowPosition.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/System/FileRef.hpp"
#include "Platform/Time/Millis.hpp"
#include "Rules/AniMatrix.hpp"

namespace quenzy {

/// The playing sprites of a spin's biggest win, each over its cell.
class SymbolAnimation {
public:
    SymbolAnimation(const AniMatrix& matrix, const ReelWindowPosition& window, Folder folder);

    const std::shared_ptr<Group>& getDG() const { return sprites_.shared(); }
    /// All passes of the sprite whose single pass is the longest; of equals, the first.
    Millis playTime() const { return longestPass_ * passes_; }

private:
    Owned<Group> sprites_ = std::make_shared<Group>();
    Millis longestPass_ = 1ms;
    int passes_ = 1;
};

}  // namespace quenzy
