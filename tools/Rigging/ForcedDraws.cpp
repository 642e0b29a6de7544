/*
 * Queues chosen outcomes by kind of draw and hands them out in the order they were added.
 */
#include "Rigging/ForcedDraws.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace quenzy {
namespace {

constexpr int WINNING_CARD = 1;
constexpr int LOSING_CARD = 2;

}  // namespace

void ForcedDraws::stops(const std::vector<int>& stops) {
    auto& queue = queues_[Draw::ReelStop];
    // Spins are joined without a mark between them: two spins of five reels make ten entries,
    // drawn one by one.
    queue.insert(queue.end(), stops.begin(), stops.end());
}

void ForcedDraws::gamble(bool won) {
    queues_[Draw::Gamble].push_back(won ? WINNING_CARD : LOSING_CARD);
}

void ForcedDraws::bonus(int award) {
    queues_[Draw::Bonus].push_back(award);
}

std::optional<int> ForcedDraws::roll(Draw draw, int low, int high) {
    auto& queue = queues_[draw];
    if (queue.empty()) {
        return std::nullopt;
    }
    const int forced = queue.front();
    // Removed before the range check, so a refused outcome does not come up again at the next
    // draw.
    queue.pop_front();
    if (forced < low || forced > high) {
        throw std::out_of_range(fmt::format("the forced draw {} is not within {} to {}", forced, low, high));
    }
    return forced;
}

}  // namespace quenzy
