#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Core/EnumName.hpp"

namespace quenzy {

template <typename Variant, typename Payload>
struct IsAlternative : std::false_type {};

template <typename... Alternatives, typename Payload>
struct IsAlternative<std::variant<Alternatives...>, Payload>
    : std::bool_constant<(std::same_as<Payload, Alternatives> || ...)> {};

/// A message whose `message` holds one of several kinds of payload, `Payload` among them.
template <typename Message, typename Payload>
concept Carries = requires {
    typename std::remove_cvref_t<decltype(Message::message)>;
}
&&IsAlternative<std::remove_cvref_t<decltype(Message::message)>, Payload>::value;

template <typename Function>
struct SoleArgument {};

template <typename Result, typename Argument>
struct SoleArgument<std::function<Result(Argument)>> {
    using type = std::remove_cvref_t<Argument>;
};

/// What a function of one argument takes, as `std::function` deduces it.
template <typename Function>
using SoleArgumentOf = typename SoleArgument<decltype(std::function(std::declval<Function>()))>::type;

/// Steps for a row whose trigger is of `Message`.
template <typename Function, typename Message>
concept StepsFor = std::invocable<Function> || std::invocable<Function, const Message&> ||
    Carries<Message, SoleArgumentOf<Function>>;

/// The last column of a row: a function of nothing, of the message, or of one kind of the message's
/// payload. Steps that take a kind of payload fit only a message that carries that kind, so a row
/// meant for a spin's result does not take a gamble's.
template <typename Message>
class Steps {
public:
    Steps() = default;

    template <typename Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, Steps> && StepsFor<Function, Message>)
        Steps(Function function) {
        adapt(std::function(std::move(function)));
    }

    bool fit(const Message& message) const { return !fits_ || fits_(message); }

    void operator()(const Message& message) const {
        if (run_) {
            run_(message);
        }
    }

    /// The kind of payload that the steps take; empty where they take the whole message or nothing.
    std::string_view payload() const { return payload_; }

private:
    void adapt(std::function<void()> steps) {
        run_ = [steps = std::move(steps)](const Message& /*message*/) { steps(); };
    }

    void adapt(std::function<void(const Message&)> steps) { run_ = std::move(steps); }

    template <typename Payload>
    void adapt(std::function<void(const Payload&)> steps) {
        fits_ = [](const Message& message) { return std::holds_alternative<Payload>(message.message); };
        run_ = [steps = std::move(steps)](const Message& message) {
            steps(std::get<Payload>(message.message));
        };
        payload_ = typeName<Payload>();
    }

    std::function<bool(const Message&)> fits_;
    std::function<void(const Message&)> run_;
    std::string_view payload_;
};

}  // namespace quenzy
