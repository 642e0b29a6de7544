/*
 * Plays sequences of cells from one sheet by adding up the time played and working out the frame
 * from it whenever it is asked for. A ticker runs only while the sprite plays, and pausing cancels
 * it but keeps the time. The constructor checks every sequence, so the later arithmetic can count
 * on frames that exist and a pass time above zero.
 */
#include "Platform/Scene/Sprite.hpp"

#include <numeric>

#include <fmt/core.h>

#include "Platform/Scene/Textures.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy {

Sprite::Sprite(const SpriteSheet& sheet, std::vector<FrameSequence> sequences, Vec2 topLeft)
    : sheet_(sheet), texture_(Textures::getInstance().picture(sheet.file)), sequences_(std::move(sequences)) {
    // Only whole cells count: the cast drops a partial row.
    const int rows = static_cast<int>(texture_->size().height / sheet_.cell.height);
    if (columns() * rows < sheet_.frameCount) {
        throw std::runtime_error(
            fmt::format("{} is too small for {} frames", sheet_.file.name, sheet_.frameCount));
    }
    if (sequences_.empty()) {
        throw std::invalid_argument(fmt::format("a sprite of {} has no sequence", sheet_.file.name));
    }
    for (FrameSequence& sequence : sequences_) {
        validate(sequence);
    }
    setName(sheet_.file.name);
    setInitialFrame(topLeft, {sheet_.cell.width - 2 * sheet_.border, sheet_.cell.height - 2 * sheet_.border});
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &FrameSequence::name);
    if (found == sequences_.end()) {
        throw std::invalid_argument(fmt::format("{} has no sequence \"{}\"", sheet_.file.name, name));
    }
    pause();
    sequence_ = found - sequences_.begin();
    played_ = {};
}

void Sprite::play() {
    if (isPlaying()) {
        return;
    }
    if (hasEnded()) {
        played_ = {};
    }
    // Starting from now keeps the time spent paused out of the next step.
    lastTick_ = Timeline::now();
    ticker_ = scope_.everyFrame([this] { advance(); });
}

void Sprite::pause() {
    ticker_.cancel();
}

int Sprite::frame() const {
    const FrameSequence& sequence = sequences_[sequence_];
    // After whole passes the remainder below would wrap round to the first frame, so the end is
    // handled apart.
    if (hasEnded()) {
        return sequence.frames.back();
    }
    // The extra microsecond carries a time that rounds to just short of a frame's start over into
    // that frame. With 10 frames in 1000 ms, 250 ms gives 2.50001, which is the third entry.
    const double passes = (played_ + 1us) / sequence.timePerPass;
    const auto shown = static_cast<std::size_t>(passes * static_cast<double>(sequence.frames.size()));
    return sequence.frames[shown % sequence.frames.size()];
}

void Sprite::validate(FrameSequence& sequence) const {
    if (sequence.frames.empty()) {
        sequence.frames.resize(sheet_.frameCount);
        std::iota(sequence.frames.begin(), sequence.frames.end(), 1);
    }
    const auto [lowest, highest] = std::ranges::minmax(sequence.frames);
    if (lowest < 1 || highest > sheet_.frameCount || sequence.timePerPass <= Millis::zero()) {
        throw std::invalid_argument(
            fmt::format("{} cannot play the sequence \"{}\"", sheet_.file.name, sequence.name));
    }
}

void Sprite::advance() {
    played_ += Timeline::now() - lastTick_;
    lastTick_ = Timeline::now();
    if (hasEnded()) {
        // Pausing comes first, so that a listener can call `play` to start over without being
        // stopped again.
        pause();
        endListeners_.emit();
    }
}

bool Sprite::hasEnded() const {
    const FrameSequence& sequence = sequences_[sequence_];
    return sequence.passes && hasCome(sequence.timePerPass * *sequence.passes, played_);
}

int Sprite::columns() const {
    return static_cast<int>(texture_->size().width / sheet_.cell.width);
}

void Sprite::drawContent(DrawList& list, const DrawState& state) const {
    // Frames count from 1 and cells from 0: with 4 columns, frame 6 is cell 5, at row 1, column 1.
    const auto [row, column] = std::div(frame() - 1, columns());
    list.addQuad(state, texture_,
                 {static_cast<float>(column) * sheet_.cell.width + sheet_.border,
                  static_cast<float>(row) * sheet_.cell.height + sheet_.border, width(), height()});
}

}  // namespace quenzy
