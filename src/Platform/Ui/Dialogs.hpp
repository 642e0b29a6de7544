#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Scope.hpp"

namespace quenzy {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Alerts and the activity indicator. Both are modal for input, while frames go on.
class Dialogs : public Singleton<Dialogs> {
public:
    /// Told the button that was pressed, from 1, or nothing if the back key closed the alert.
    using OnAnswer = Callback<void(std::optional<int>)>;

    /// Alerts are shown one at a time, in the order asked for. One whose callback is cancelled goes away.
    Handle showAlert(Alert alert, OnAnswer onAnswer = {});
    void setActivityIndicator(bool shown);
};

}  // namespace quenzy
