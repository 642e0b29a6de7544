/*
 * Turns sheet records into sprites. The maker for a single sequence wraps its descriptor in a
 * list, leaves the building and sizing to the general maker, and then applies the caller's
 * options.
 */
#include "Services/Util/Animations.hpp"

namespace quenzy {
namespace {

// Rounds before testing, so 101 gives 0.5, while 100 and 100.4 give 0.
float halfIfOdd(float length) {
    return std::lround(length) % 2 != 0 ? 0.5F : 0;
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::shared_ptr<Sprite> newAnimation(const SpriteDescriptor& animSource, const AnimationOptions& options) {
    const FrameSequence sequence{options.sequenceName, animSource.sequence, Millis(animSource.duration),
                                 animSource.loop};
    auto sprite = newAnimationMultipleSequence(animSource.sprite, options.baseDir, {sequence}, options.dg);
    sprite->setAlpha(options.alpha);
    // Multiplies, because the sprite may already be scaled to its shown size: 0.5 from the sheet
    // and 2 from the options make 1.
    sprite->setXScale(sprite->xScale() * options.xScale);
    sprite->setYScale(sprite->yScale() * options.yScale);
    sprite->setPosition(options.centre);
    // Has to follow `setPosition`, which would overwrite the shift.
    correctSpriteEvenSize(*sprite);
    return sprite;
}

std::shared_ptr<Sprite> newAnimationMultipleSequence(const SheetRecord& sheet, Folder baseDir,
                                                     std::vector<FrameSequence> sequences, Group* parent) {
    const Size cell = sizeOf(sheet.spriteWidth, sheet.spriteHeight);
    // Without a frame width, the sheet is shown at the size of its cells.
    const Size shown = sheet.frameWidth > 0 ? sizeOf(sheet.frameWidth, sheet.frameHeight) : cell;
    auto sprite = std::make_shared<Sprite>(SpriteSheet{{sheet.name, baseDir}, cell, sheet.numberOfSprites},
                                           std::move(sequences));
    if (shown.width != sprite->width() && shown.height != sprite->height()) {
        sprite->setXScale(shown.width / sprite->width());
        sprite->setYScale(shown.height / sprite->height());
    }
    // Without a parent, the returned pointer is what keeps the sprite alive.
    if (parent != nullptr) {
        parent->add(sprite);
    }
    return sprite;
}

void correctSpriteEvenSize(Node& object) {
    object.translate({halfIfOdd(object.width()), halfIfOdd(object.height())});
}

}  // namespace quenzy
