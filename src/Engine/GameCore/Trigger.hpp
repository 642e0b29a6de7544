#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quenzy {

/// The class of messages whose ids are `Id`. A message class names itself as the owner of its ids with
/// a declaration that argument lookup finds from the id: `friend GameUiMessage messageOf(Id);`.
template <typename Id>
using MessageOf = decltype(messageOf(std::declval<Id>()));

/// A test that a row asks at the moment of the event, under the name that a printed table shows.
struct Condition {
    std::string name;
    std::function<bool()> holds;
};

/// The event column of a transition: an id of one message class, perhaps under conditions, or a choice
/// of several ids of that class.
///
///     const Trigger<GameUiMessage> play = anyOf(Ui::spin, when(Ui::bgSpin, touchSpins));
template <typename Message>
class Trigger {
public:
    using Id = decltype(Message::id);

    struct Case {
        Id id;
        std::vector<Condition> conditions;
    };

    Trigger(Id id) : cases_{{id, {}}} {}

    bool isSetOffBy(const Message& message) const {
        return std::ranges::any_of(cases_, [&](const Case& one) {
            return one.id == message.id &&
                   std::ranges::all_of(one.conditions,
                                       [](const Condition& condition) { return condition.holds(); });
        });
    }

    const std::vector<Case>& cases() const { return cases_; }

    Trigger alsoOn(const Trigger& other) && {
        cases_.insert(cases_.end(), other.cases_.begin(), other.cases_.end());
        return std::move(*this);
    }

    Trigger onlyWhen(const Condition& condition) && {
        for (Case& one : cases_) {
            one.conditions.push_back(condition);
        }
        return std::move(*this);
    }

private:
    std::vector<Case> cases_;
};

template <typename Event>
struct TriggerMessageOf;

template <typename Id>
requires std::is_enum_v<Id>
struct TriggerMessageOf<Id> {
    using type = MessageOf<Id>;
};

template <typename Message>
struct TriggerMessageOf<Trigger<Message>> {
    using type = Message;
};

/// The message class that an id, or a trigger, belongs to.
template <typename Event>
using TriggerMessage = typename TriggerMessageOf<Event>::type;

/// An id as the trigger of its class, and a trigger as itself.
template <typename Id>
requires std::is_enum_v<Id> Trigger<MessageOf<Id>> triggerOf(Id id) {
    return {id};
}

template <typename Message>
Trigger<Message> triggerOf(Trigger<Message> trigger) {
    return trigger;
}

/// Either of two triggers of the same message class.
template <typename First, typename Second>
auto anyOf(First first, Second second) {
    return triggerOf(std::move(first)).alsoOn(triggerOf(std::move(second)));
}

/// The condition is asked at the moment of the event.
template <typename Event>
auto when(Event trigger, const Condition& condition) {
    return triggerOf(std::move(trigger)).onlyWhen(condition);
}

}  // namespace quenzy
