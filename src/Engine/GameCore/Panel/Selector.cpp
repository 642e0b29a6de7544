/*
 * Slides the two buttons up and fades them in, or the reverse, and announces each state when its
 * slide has ended. The group's visibility doubles as the answer of `isShown`, which is therefore
 * true from the start of `show` to the end of `hide`.
 */
#include "Engine/GameCore/Panel/Selector.hpp"

#include "Engine/GameCore/GameUiMessage.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr float RISE = 160;
constexpr Millis SLIDE_TIME = 400ms;

}  // namespace

Selector::Selector(Group& parent, const GameCoreFiles& files)
    : group_(parent.make<Group>()),
      collect_(MemoryManager::newImage(*group_, files.ui.buttonCollect, {55, 600})),
      doubleUp_(MemoryManager::newImage(*group_, files.ui.buttonDoubleUp, {400, 600})) {
    group_->setName("DoubleUpButton");
    group_->setAlpha(0);
    group_->setVisible(false);
}

void Selector::show() {
    slide_.cancelAll();
    group_->setVisible(true);
    slide_.tween(group_, {.y = -RISE, .alpha = 0.9F}, SLIDE_TIME, Easing::OutExpo).then([] {
        GameUiMessage::dispatchMessage(GameUiMessage::Id::selectorOpen);
    });
}

void Selector::hide() {
    slide_.cancelAll();
    slide_.tween(group_, {.y = 0, .alpha = 0}, SLIDE_TIME, Easing::InExpo).then([this] {
        // Switched off before the message goes out, so that a listener asking `isShown` already
        // gets false.
        group_->setVisible(false);
        GameUiMessage::dispatchMessage(GameUiMessage::Id::selectorClose);
    });
}

}  // namespace quenzy
