#pragma once

#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Rules/SpriteDescriptor.hpp"

namespace quenzy {

/// Where a new animation comes from, and how it is placed.
struct AnimationOptions {
    std::string sequenceName = "anim";
    Folder baseDir = Folder::Resources;
    Vec2 centre;
    float alpha = 1;
    float xScale = 1;
    float yScale = 1;
    Group* dg = nullptr;  ///< The group to put it into.
};

/// A sprite with one sequence, at the size at which its sheet is to be shown. It is not playing yet.
std::shared_ptr<Sprite> newAnimation(const SpriteDescriptor& animSource,
                                     const AnimationOptions& options = {});

/// Likewise with several sequences, of which the first is selected.
std::shared_ptr<Sprite> newAnimationMultipleSequence(const SheetRecord& sheet, Folder baseDir,
                                                     std::vector<FrameSequence> sequences,
                                                     Group* parent = nullptr);

/// Moves an object that is placed by its centre onto whole points, if its width or height is odd.
void correctSpriteEvenSize(Node& object);

}  // namespace quenzy
