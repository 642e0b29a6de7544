#pragma once

#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace quenzy {

/// The event column of a transition: a message id, perhaps under a condition, or a choice of several.
///
///     const Trigger play = anyOf(Ui::spin, when(Ui::bgSpin, touchSpins));
class Trigger {
public:
    using Condition = std::function<bool()>;

    template <typename Id>
    requires std::is_enum_v<Id> Trigger(Id id) : cases_{{typeid(Id), static_cast<int>(id), {}}} {}

    template <typename Id>
    bool isSetOffBy(Id id) const {
        return matches(typeid(Id), static_cast<int>(id));
    }

    friend Trigger anyOf(Trigger first, const Trigger& second);
    friend Trigger when(Trigger trigger, const Condition& condition);

private:
    struct Case {
        std::type_index type;
        int id;
        std::vector<Condition> conditions;
    };

    bool matches(std::type_index type, int id) const;

    std::vector<Case> cases_;
};

Trigger anyOf(Trigger first, const Trigger& second);
/// The condition is asked at the moment of the event.
Trigger when(Trigger trigger, const Trigger::Condition& condition);

}  // namespace quenzy
