#pragma once

#include <deque>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Image.hpp"

namespace quenzy {

/// The row of the last five cards drawn, the newest on the left.
class CardHistory {
public:
    /// Starts with five card backs.
    CardHistory(Group& parent, const FileRef& back);

    void add(const FileRef& card);

private:
    std::shared_ptr<Group> row_;
    std::deque<std::shared_ptr<Image>> cards_;
    Scope scope_;
};

}  // namespace quenzy
