/*
 * Turns the touches on a node into press, release and click callbacks through one listener. A
 * touch that begins while the button is enabled dims the node, and the end of a touch restores it
 * and may click.
 */
#include "Platform/Ui/Button.hpp"

#include "Platform/Scene/Node.hpp"

namespace quenzy {
namespace {

void showPressed(Node& node, const Button& button, bool isPressed) {
    if (button.dims) {
        node.setAlpha(isPressed ? PRESSED_ALPHA : 1);
    }
    if (const auto& feedback = isPressed ? button.onPress : button.onRelease) {
        feedback();
    }
}

bool clicks(const Node& node, const Button& button, const Touch& touch) {
    return (touch.phase == TouchPhase::ended || button.clicksOnCancel) &&
           node.stageBounds().contains(touch.position);
}

}  // namespace

Handle addButton(Scope& scope, Node& node, Button button) {
    // The listener belongs to the node, so it cannot outlive it.
    return scope.onTouch(node, [&node, button = std::move(button)](const Touch& touch) {
        const bool isEnabled = !button.isEnabled || button.isEnabled();
        if (touch.phase == TouchPhase::began && isEnabled) {
            showPressed(node, button, true);
        } else if (touch.isOver()) {
            // Release runs even if the button was disabled during the touch, so the node does not
            // stay dimmed. The click comes last, since its callback may destroy the node.
            showPressed(node, button, false);
            if (isEnabled && button.onClick && clicks(node, button, touch)) {
                button.onClick();
            }
        }
        return true;
    });
}

}  // namespace quenzy
