#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

/// A turning ring of lights on the modal layer, beneath any alert.
class ActivityIndicator {
public:
    /// Without `onBack` the back key waits with the rest of the input. It answers whether it took the key.
    explicit ActivityIndicator(std::function<bool()> onBack = {});

private:
    Owned<Group> root_ = std::make_shared<Group>();
    Scope scope_;
};

}  // namespace quenzy
