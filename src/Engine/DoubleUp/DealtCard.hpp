#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Image.hpp"

namespace quenzy {

/// The card in the middle of the gamble: it falls in face down, is turned over, and drops away.
/// Each move answers its sequence, onto which the caller chains what follows it.
class DealtCard {
public:
    DealtCard(Group& parent, const FileRef& back);

    Sequence deal();
    Sequence turn(const FileRef& face);
    Sequence discard();

private:
    std::shared_ptr<Group> group_;
    std::shared_ptr<Image> back_;
    std::shared_ptr<Image> face_;
    float angle_ = 0;
    Scope scope_;
};

}  // namespace quenzy
