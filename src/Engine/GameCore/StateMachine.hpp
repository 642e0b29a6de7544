#pragma once

#include <any>
#include <concepts>
#include <deque>
#include <functional>
#include <optional>

#include "Engine/GameCore/State.hpp"
#include "Engine/GameCore/Trigger.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// Runs a table of transitions, which a subclass writes down row by row:
///
///     on(INIT, Ui::exit, EXIT, [this] { popUpQuitGame(); });
///
/// The next state is entered before the steps run, so that a component which answers at once finds
/// the state that expects its answer. A message for which the state has no row is ignored.
///
/// Steps that throw leave the machine in the state that the event found, and the machine takes no further
/// event: what they had changed beside the database, which takes all of it back, is half an event. The
/// app ends on such an error.
class StateMachine {
public:
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    State currentState() const { return currentState_; }
    /// Whether steps threw: what the title holds is then not to be saved.
    bool hasFailed() const { return hasFailed_; }

protected:
    /// In place of a next state: the row leaves the state as it is, or to its steps.
    static constexpr std::nullopt_t STAYS = std::nullopt;

    /// The last column of a row: a function that takes the message, or nothing.
    class Steps {
    public:
        Steps() : run_([](const std::any&) {}) {}

        template <typename Function>
        requires(!std::same_as<Function, Steps>) Steps(Function function)
            : run_(adapt(std::function(std::move(function)))) {}

        template <typename Message>
        void operator()(const Message& message) const {
            run_(&message);
        }

    private:
        using Run = std::function<void(const std::any&)>;

        static Run adapt(std::function<void()> steps) {
            return [steps = std::move(steps)](const std::any&) { steps(); };
        }

        template <typename Message>
        static Run adapt(std::function<void(const Message&)> steps) {
            return [steps = std::move(steps)](const std::any& message) {
                steps(*std::any_cast<const Message*>(message));
            };
        }

        Run run_;
    };

    StateMachine() = default;

    /// Adds a row. Of the rows that fit an event the last one added is taken: an exception stands
    /// below its rule, and a title's row replaces the engine's.
    void on(State state, Trigger trigger, std::optional<State> next, Steps steps = {}) {
        rows_.push_back({state, std::move(trigger), next, std::move(steps)});
    }

    /// Has the table answer the messages of these classes.
    template <typename... Messages>
    void hear() {
        (scope_.listen<Messages>([this](const Messages& message) { handle(message); }), ...);
    }

    /// For a change of state that no message brings about, or that the steps decide on.
    void enter(State state) { currentState_ = state; }

    /// Runs the steps of the row that an event took; a subclass may put them into a frame of its own.
    virtual void runSteps(const std::function<void()>& steps) { steps(); }

private:
    struct Row {
        State state;
        Trigger trigger;
        std::optional<State> next;
        Steps steps;
    };

    template <typename Message>
    void handle(const Message& message) {
        if (hasFailed_) {
            return;
        }
        for (auto row = rows_.crbegin(); row != rows_.crend(); ++row) {
            if (row->state == currentState_ && row->trigger.isSetOffBy(message.id)) {
                const State found = currentState_;
                enter(row->next.value_or(currentState_));
                try {
                    runSteps([&] { row->steps(message); });
                } catch (...) {
                    enter(found);
                    hasFailed_ = true;
                    throw;
                }
                return;
            }
        }
    }

    std::deque<Row> rows_;
    State currentState_ = State::INIT;
    bool hasFailed_ = false;
    Scope scope_;
};

}  // namespace quenzy
