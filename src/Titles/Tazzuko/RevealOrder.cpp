#include "Titles/Tazzuko/RevealOrder.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace quenzy {
namespace {

constexpr std::array AWARDS{10, 15, 20, 25, 30};

/// Takes the element at a place from 1 out of the list.
int takeAt(std::vector<int>& values, int place) {
    const auto at = values.begin() + (place - 1);
    const int value = *at;
    values.erase(at);
    return value;
}

std::vector<int> shuffled(std::vector<int> values, const RevealOrder::Roll& roll) {
    std::vector<int> result;
    while (!values.empty()) {
        result.push_back(takeAt(values, roll(1, static_cast<int>(values.size()))));
    }
    return result;
}

}  // namespace

std::vector<int> RevealOrder::pool() {
    std::vector<int> values;
    for (const int award : AWARDS) {
        values.insert(values.end(), COPIES, award);
    }
    return values;
}

/// Looks at random places of the shuffled pool and takes what may still be found there: the award, or
/// another that has not been found twice yet. The award is always among what is left, so this ends.
RevealOrder RevealOrder::draw(int award, const Roll& roll) {
    if (std::ranges::count(AWARDS, award) == 0) {
        throw std::invalid_argument("no fruit stands for " + std::to_string(award) + " feature games");
    }
    RevealOrder order;
    order.miss = shuffled(pool(), roll);
    std::map<int, int> found;
    while (found[award] < COPIES) {
        const int place = roll(1, static_cast<int>(order.miss.size()));
        const int value = order.miss[place - 1];
        if (value == award || found[value] < COPIES - 1) {
            ++found[value];
            order.choices.push_back(takeAt(order.miss, place));
        }
    }
    return order;
}

}  // namespace quenzy
