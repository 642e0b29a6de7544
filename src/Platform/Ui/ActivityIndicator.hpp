#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

/// A turning ring of lights on the modal layer, beneath any alert.
class ActivityIndicator {
public:
    ActivityIndicator();

private:
    Owned<Group> root_ = std::make_shared<Group>();
    Scope scope_;
};

}  // namespace quenzy
