/*
 * Chains sprites by their end events: `play` stores a run, and `playFrom` shows one stage and goes
 * on to the next when it ends, until the last one calls `done`. There is one run at a time, and a
 * new one takes the place of the old.
 */
#include "Titles/Common/SpriteStages.hpp"

#include <utility>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Services/Util/Animations.hpp"

namespace quenzy {

SpriteStages::SpriteStages(const SymbolSet& symbols, const MediaGroup& media)
    : symbols_(symbols), media_(media) {}

std::shared_ptr<Sprite> SpriteStages::play(Group& group, std::vector<std::string> keys, Vec2 centre,
                                           std::function<void()> done, bool keepLast) {
    // Comes before `run_` is replaced, or the old run's end event would go on with the new run's
    // keys.
    scope_.cancelAll();
    run_ = {&group, std::move(keys), centre, std::move(done), keepLast};
    playFrom(0);
    return current_;
}

void SpriteStages::prefetch(const std::vector<std::string>& keys) const {
    const TitleFiles files(symbols_);
    for (const std::string& key : keys) {
        files.prefetch(media_.sprite(key).sprite.name);
    }
}

std::shared_ptr<Sprite> SpriteStages::show(Group& group, const std::string& key, Vec2 centre) const {
    return newAnimation(media_.sprite(key), {.baseDir = folderOf(symbols_), .centre = centre, .dg = &group});
}

void SpriteStages::playFrom(std::size_t stage) {
    // There must be at least one key, as `at` throws for stage 0 of an empty list.
    current_ = show(*run_.group, run_.keys.at(stage), run_.centre);
    current_->onEnded(scope_.bind([this, stage] {
        const bool isLast = stage + 1 == run_.keys.size();
        if (!isLast || !run_.keepLast) {
            current_->removeSelf();
        }
        if (isLast) {
            // The callback may start another run, so it must not be the one that is running.
            if (const std::function<void()> done = std::exchange(run_.done, {})) {
                done();
            }
        } else {
            playFrom(stage + 1);
        }
    }));
    current_->play();
}

}  // namespace quenzy
