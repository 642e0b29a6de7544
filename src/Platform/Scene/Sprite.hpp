#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Node.hpp"
#include "Platform/System/FileRef.hpp"

namespace quenzy {

/// A picture cut into equal cells, row by row. Each frame is its cell less a border all round.
struct SpriteSheet {
    FileRef file;
    Size cell;
    int frameCount = 1;
    float border = 1;
};

struct FrameSequence {
    std::string name;
    /// Counted from 1. Empty means every frame of the sheet in order.
    std::vector<int> frames;
    Millis timePerPass{};
    /// Absent means without end.
    std::optional<int> passes;
};

/// A flip-book animation. It starts paused on the first frame of its first sequence.
class Sprite : public Node {
public:
    /// Throws, naming the file, if the sheet is missing, damaged or too small for its frames.
    Sprite(const SpriteSheet& sheet, std::vector<FrameSequence> sequences, Vec2 topLeft = {});

    /// Pauses on the first frame of the named sequence.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return sequences_[sequence_].name; }
    /// Goes on from where it was paused, or starts over if the sequence has ended.
    void play();
    void pause();
    bool isPlaying() const { return ticker_.isActive(); }
    /// The frame of the sheet that is showing, from 1.
    int frame() const;

    /// Told whenever the last pass of a sequence ends; the sprite then rests on its last frame.
    Handle onEnded(Callback<void()> listener) { return endListeners_.connect(std::move(listener)); }

private:
    void validate(FrameSequence& sequence) const;
    void advance();
    bool hasEnded() const;
    int columns() const;
    void drawContent(DrawList& list, const DrawState& state) const override;

    SpriteSheet sheet_;
    std::shared_ptr<const Texture> texture_;
    std::vector<FrameSequence> sequences_;
    std::size_t sequence_ = 0;
    Millis played_{};
    Millis lastTick_{};
    Signal<void()> endListeners_;
    Handle ticker_;
    Scope scope_;
};

}  // namespace quenzy
