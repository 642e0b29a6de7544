#pragma once

#include <string>
#include <vector>

namespace quenzy {

/// What an alert says, and the labels of its buttons.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    friend bool operator==(const Alert&, const Alert&) = default;
};

}  // namespace quenzy
