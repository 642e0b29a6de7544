#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"

namespace quenzy {

struct GameCoreFiles;

/// The collect / double-up buttons that slide up from behind the bar.
class Selector {
public:
    Selector(Group& parent, const GameCoreFiles& files);

    Node& collectButton() const { return *collect_; }
    Node& doubleUpButton() const { return *doubleUp_; }
    bool isShown() const { return group_->isVisible(); }

    void show();
    void hide();

private:
    std::shared_ptr<Group> group_;
    std::shared_ptr<Node> collect_;
    std::shared_ptr<Node> doubleUp_;
    Scope slide_;
};

}  // namespace quenzy
