#pragma once

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Ui/Button.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy {

/// The frame that the screens over the lobby share: a backdrop and an exit button that slide in from
/// below as soon as it is built. For as long as it lives, no touch, tap or key reaches what lies beneath.
class Overlay {
public:
    struct Setup {
        /// Takes the place of the black mask.
        std::optional<FileRef> background;
        float maskAlpha = 0.85F;
        std::optional<FileRef> logo;

        /// Its top edge before it slides in, and after it has slid out.
        float startY = Stage::HEIGHT;
        float endY = Stage::HEIGHT;
        /// Between the request to close and the slide.
        Millis closeDelay{};

        std::function<void()> onOpened;
        /// At the request to close. If it throws, the overlay stays open.
        std::function<void()> onClosing;
        /// The place to destroy the overlay.
        std::function<void()> onClosed;
    };

    Overlay(const GameCoreFiles& gameCoreRes, Setup setup);

    /// What slides, laid out on the stage and stretched to the screen's width.
    Group& group() const { return *group_; }
    /// A picture that is the usual `clickButton`.
    std::shared_ptr<Image> addButton(const FileRef& picture, Vec2 topLeft, std::function<void()> onClick);
    /// Like every control of an overlay, it is deaf once the overlay is closing.
    void addButton(Node& node, Button button);

    /// What the exit button and the back key do. Only the first request counts.
    void close();

private:
    void addBackdrop();
    bool key(Key key);

    const GameCoreFiles& gameCoreRes_;
    Setup setup_;
    /// Stays over the whole screen while the group slides.
    Owned<Node> shield_;
    Owned<Group> group_;
    bool isClosing_ = false;
    Handle slideIn_;
    Scope scope_;
};

}  // namespace quenzy
