#include "Soak/BonusDraws.hpp"

namespace quenzy::soak {

std::optional<int> BonusDraws::roll(Draw draw, int low, int high) {
    if (draw != Draw::ReelStop || next_ >= armed_.size()) {
        return std::nullopt;
    }
    const int stop = armed_[next_++];
    if (next_ == armed_.size()) {
        disarm();
    }
    // Armed for a regular spin, but a feature spin with other strips came first.
    if (stop < low || stop > high) {
        disarm();
        return std::nullopt;
    }
    return stop;
}

}  // namespace quenzy::soak
