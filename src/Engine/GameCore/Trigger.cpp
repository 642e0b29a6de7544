/*
 * Tests an event's type and id against a trigger's list of cases, and builds larger triggers by
 * joining lists or adding conditions.
 */
#include "Engine/GameCore/Trigger.hpp"

#include <algorithm>

namespace quenzy {

bool Trigger::matches(std::type_index type, int id) const {
    const auto holds = [](const Condition& condition) { return condition(); };
    return std::ranges::any_of(cases_, [&](const Case& one) {
        return one.id == id && one.type == type && std::ranges::all_of(one.conditions, holds);
    });
}

Trigger anyOf(Trigger first, const Trigger& second) {
    first.cases_.insert(first.cases_.end(), second.cases_.begin(), second.cases_.end());
    return first;
}

// Conditions add up on every case, and `matches` needs all of them to hold.
Trigger when(Trigger trigger, const Trigger::Condition& condition) {
    for (auto& one : trigger.cases_) {
        one.conditions.push_back(condition);
    }
    return trigger;
}

}  // namespace quenzy
