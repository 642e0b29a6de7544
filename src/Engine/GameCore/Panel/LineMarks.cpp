/*
 * Adds a bar to the meter for each marked line and remembers the latest, so that the next mark can
 * recolour it.
 */
#include "Engine/GameCore/Panel/LineMarks.hpp"

namespace quenzy {
namespace {

constexpr Color NEWEST{0, 255, 0};
constexpr Color EARLIER{255, 255, 0};

Rect markOf(int line) {
    constexpr float HEIGHT = 15.2F;
    const float centre = 524.2F - HEIGHT * static_cast<float>(line);
    return {5, centre - HEIGHT / 2, 35, HEIGHT};
}

}  // namespace

LineMarks::LineMarks(Group& lineMeter) : group_(lineMeter.make<Group>()) {
    group_->setName("rectWinlinesDG");
}

void LineMarks::mark(int line) {
    if (line < 1) {
        return;
    }
    if (newest_) {
        newest_->setFill(EARLIER);
    }
    newest_ = group_->make<Rectangle>(markOf(line), NEWEST);
}

void LineMarks::clear() {
    group_->removeAll();
    // Otherwise the next mark would recolour a removed bar.
    newest_.reset();
}

}  // namespace quenzy
