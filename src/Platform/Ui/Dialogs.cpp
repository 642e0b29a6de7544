/*
 * Queues alerts and shows the front one until it is answered or withdrawn, then moves on to the
 * next. While a box exists, the front of the queue is the question it shows.
 */
#include "Platform/Ui/Dialogs.hpp"

#include "Platform/Input/Input.hpp"
#include "Platform/Ui/ActivityIndicator.hpp"
#include "Platform/Ui/AlertBox.hpp"

namespace quenzy {

// Defined here because destroying the two owned widgets needs their complete types, which the
// header only declares.
Dialogs::Dialogs() = default;
Dialogs::~Dialogs() = default;

Handle Dialogs::showAlert(Alert alert, OnAnswer onAnswer) {
    // A cancelled callback is not replaced, so that showFirst() can still drop its alert.
    if (!onAnswer.isActive() && !onAnswer.isCancelled()) {
        // Nobody asks for the answer, but the handle must still be able to withdraw the alert.
        onAnswer = scope_.bind([](std::optional<int>) {});
    }
    questions_.push_back({std::move(alert), onAnswer});
    if (!box_) {
        showFirst();
    }
    return onAnswer.handle();
}

std::optional<Alert> Dialogs::shownAlert() const {
    return box_ ? std::optional(questions_.front().alert) : std::nullopt;
}

void Dialogs::setActivityIndicator(bool shown, Wait wait) {
    if (shown == isActivityIndicatorShown()) {
        return;
    }
    std::function<bool()> onBack;
    if (wait == Wait::leftWithBack) {
        onBack = [this] {
            // An alert has the key first.
            if (box_) {
                return false;
            }
            setActivityIndicator(false);
            Input::getInstance().sendKey(Key::back);
            return true;
        };
    }
    indicator_ = shown ? std::make_unique<ActivityIndicator>(std::move(onBack)) : nullptr;
}

void Dialogs::showFirst() {
    std::erase_if(questions_, [](const Question& question) { return question.onAnswer.isCancelled(); });
    if (questions_.empty()) {
        return;
    }
    box_ = std::make_unique<AlertBox>(questions_.front().alert,
                                      [this](std::optional<int> button) { close(button); });
    // Withdrawal of the shown alert is noticed by asking on each frame. Those still waiting are
    // dropped when their turn comes.
    watch_ = scope_.everyFrame([this] {
        if (questions_.front().onAnswer.isCancelled()) {
            close(std::nullopt);
        }
    });
}

void Dialogs::close(std::optional<int> button) {
    // The callback is copied before its question goes, and called last. If it asks for another
    // alert, the queue is already settled and any next box is up.
    const OnAnswer onAnswer = questions_.front().onAnswer;
    questions_.pop_front();
    watch_.cancel();
    box_.reset();
    showFirst();
    onAnswer(button);
}

}  // namespace quenzy
