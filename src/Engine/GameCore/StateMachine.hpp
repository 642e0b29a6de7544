#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/GameCore/State.hpp"
#include "Engine/GameCore/Steps.hpp"
#include "Engine/GameCore/Trigger.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// A place in the source, relative to the source tree. Default arguments of `__builtin_FILE()` and
/// `__builtin_LINE()` name the place of the call, as `std::source_location::current()` would, and both
/// compilers that build and check the game take them.
struct WrittenAt {
    const char* file;
    unsigned line;
};

/// A row of a table as it was written, for a printout that review can read.
struct Transition {
    struct Event {
        std::string id;  ///< "GameUiMessage.spin", and the kind of payload that the steps take
        std::vector<std::string> conditions;
    };

    State state;
    std::vector<Event> events;
    std::optional<State> next;
    WrittenAt where;
};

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
    /// In the order written; of the rows that fit an event the last one is taken.
    std::vector<Transition> transitions() const;
    /// Whether steps threw: what the title holds is then not to be saved.
    bool hasFailed() const { return hasFailed_; }

protected:
    /// In place of a next state: the row leaves the state as it is, or to its steps.
    static constexpr std::nullopt_t STAYS = std::nullopt;

    StateMachine() = default;

    /// Adds a row. Of the rows that fit an event the last one added is taken: an exception stands
    /// below its rule, and a title's row replaces the engine's. The steps must take the trigger's
    /// message class, or a payload that it carries.
    template <typename Event>
    void on(State state, Event trigger, std::optional<State> next, Steps<TriggerMessage<Event>> steps = {},
            WrittenAt where = {__builtin_FILE(), __builtin_LINE()}) {
        using Message = TriggerMessage<Event>;
        rows_.push_back(std::make_unique<RowOf<Message>>(Head{state, next, where, typeid(Message)},
                                                         triggerOf(std::move(trigger)), std::move(steps)));
    }

    /// Has the table answer the messages of these classes.
    template <typename... Messages>
    void hear() {
        (scope_.listen<Messages>([this](const Messages& message) { handle(message); }), ...);
    }

    /// Has `handler` hear the messages of a class in the table's place; it passes them on with `handle`.
    template <typename Message, typename Handler>
    void hearThrough(Handler handler) {
        scope_.listen<Message>(std::move(handler));
    }

    /// Takes the row that fits the message, if any.
    template <typename Message>
    void handle(const Message& message) {
        if (hasFailed_) {
            return;
        }
        for (auto row = rows_.crbegin(); row != rows_.crend(); ++row) {
            if ((*row)->head().state != currentState_ || (*row)->head().message != typeid(Message)) {
                continue;
            }
            const auto& typed = static_cast<const RowOf<Message>&>(**row);
            if (typed.fits(message)) {
                take(typed, message);
                return;
            }
        }
    }

    /// For a change of state that no message brings about, or that the steps decide on.
    void enter(State state) { currentState_ = state; }

    /// Runs the steps of the row that an event took; a subclass may put them into a frame of its own.
    virtual void runSteps(const std::function<void()>& steps) { steps(); }

private:
    /// What every row has, whatever its message class.
    struct Head {
        State state;
        std::optional<State> next;
        WrittenAt where;
        std::type_index message;
    };

    class Row {
    public:
        explicit Row(const Head& head) : head_(head) {}
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        virtual ~Row() = default;

        const Head& head() const { return head_; }
        virtual std::vector<Transition::Event> events() const = 0;

    private:
        Head head_;
    };

    template <typename Message>
    class RowOf final : public Row {
    public:
        RowOf(const Head& head, Trigger<Message> trigger, Steps<Message> steps)
            : Row(head), trigger_(std::move(trigger)), steps_(std::move(steps)) {}

        bool fits(const Message& message) const {
            return trigger_.isSetOffBy(message) && steps_.fit(message);
        }
        void run(const Message& message) const { steps_(message); }

        std::vector<Transition::Event> events() const override {
            std::vector<Transition::Event> events;
            for (const auto& one : trigger_.cases()) {
                std::string id = std::string(typeName<Message>()) + "." + std::string(enumName(one.id));
                if (!steps_.payload().empty()) {
                    id += "(" + std::string(steps_.payload()) + ")";
                }
                std::vector<std::string> conditions;
                for (const Condition& condition : one.conditions) {
                    conditions.push_back(condition.name);
                }
                events.push_back({std::move(id), std::move(conditions)});
            }
            return events;
        }

    private:
        Trigger<Message> trigger_;
        Steps<Message> steps_;
    };

    template <typename Message>
    void take(const RowOf<Message>& row, const Message& message) {
        const State found = currentState_;
        enter(row.head().next.value_or(found));
        try {
            runSteps([&] { row.run(message); });
        } catch (...) {
            enter(found);
            hasFailed_ = true;
            throw;
        }
    }

    std::vector<std::unique_ptr<Row>> rows_;
    State currentState_ = State::INIT;
    bool hasFailed_ = false;
    Scope scope_;
};

inline std::vector<Transition> StateMachine::transitions() const {
    std::vector<Transition> table;
    for (const auto& row : rows_) {
        const Head& head = row->head();
        table.push_back({head.state, row->events(), head.next, head.where});
    }
    return table;
}

}  // namespace quenzy
