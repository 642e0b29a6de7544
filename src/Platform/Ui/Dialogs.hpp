#pragma once

#include <deque>
#include <memory>

#include "Platform/Core/Scope.hpp"
#include "Platform/Ui/Alert.hpp"

namespace quenzy {

class ActivityIndicator;
class AlertBox;

/// Alerts and the activity indicator. Both are modal for input, while frames go on.
class Dialogs : public Singleton<Dialogs> {
public:
    /// Told the button that was pressed, from 1, or nothing if the back key closed the alert.
    using OnAnswer = Callback<void(std::optional<int>)>;

    Dialogs();
    ~Dialogs();

    /// Alerts are shown one at a time, in the order asked for. One whose callback is cancelled goes away.
    Handle showAlert(Alert alert, OnAnswer onAnswer = {});
    std::optional<Alert> shownAlert() const;

    /// Whether the player may leave a wait.
    enum class Wait {
        held,
        /// The back key takes the indicator away and then goes on to the screen beneath it.
        leftWithBack,
    };

    void setActivityIndicator(bool shown, Wait wait = Wait::held);
    bool isActivityIndicatorShown() const { return indicator_ != nullptr; }

private:
    struct Question {
        Alert alert;
        OnAnswer onAnswer;
    };

    void showFirst();
    void close(std::optional<int> button);

    /// The first is the one on the screen.
    std::deque<Question> questions_;
    std::unique_ptr<AlertBox> box_;
    std::unique_ptr<ActivityIndicator> indicator_;
    Handle watch_;
    Scope scope_;
};

}  // namespace quenzy
