#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Ui/Alert.hpp"

namespace quenzy {

/// One alert on the modal layer: a plate with a title, a message and a row of buttons.
class AlertBox {
public:
    /// Told the button, from 1, or nothing for the back key. It may destroy the box.
    using OnClose = std::function<void(std::optional<int>)>;

    AlertBox(const Alert& alert, const OnClose& onClose);

private:
    /// Each answers the y below what it has added.
    float addWords(const Alert& alert, float width);
    float addButtons(const std::vector<std::shared_ptr<Node>>& buttons, float top);
    void present(Size size);

    Owned<Group> root_;
    /// Its origin is the middle of the plate's top edge.
    std::shared_ptr<Group> content_ = std::make_shared<Group>();
    Scope scope_;
};

}  // namespace quenzy
