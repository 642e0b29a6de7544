#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Rules/MediaGroup.hpp"
#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// The stages of a bonus animation, played one after the other in one place: each is shown and played
/// when the one before it has ended and been taken away.
class SpriteStages {
public:
    /// Both must outlive it.
    SpriteStages(const SymbolSet& symbols, const MediaGroup& media);

    /// Plays the animations of these keys in turn, centred on `centre` in `group`, and then calls `done`.
    /// The last stays on its last frame if `keepLast`. Answers the first stage, which is already playing.
    std::shared_ptr<Sprite> play(Group& group, std::vector<std::string> keys, Vec2 centre,
                                 std::function<void()> done, bool keepLast = false);
    /// Has the sheets of these animations decoded in the background.
    void prefetch(const std::vector<std::string>& keys) const;
    /// Shows the first frame of an animation, standing still.
    std::shared_ptr<Sprite> show(Group& group, const std::string& key, Vec2 centre) const;
    /// Drops the stages that have not yet come. The shown one stays for its group to take away.
    void stop() { scope_.cancelAll(); }

private:
    void playFrom(std::size_t stage);

    const SymbolSet& symbols_;
    const MediaGroup& media_;
    struct Run {
        Group* group = nullptr;
        std::vector<std::string> keys;
        Vec2 centre;
        std::function<void()> done;
        bool keepLast = false;
    };
    Run run_;
    std::shared_ptr<Sprite> current_;
    Scope scope_;
};

}  // namespace quenzy
