#pragma once

#include <string>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {

/// The corner badge that follows the player's rank on the leaderboard.
class RankBadge {
public:
    RankBadge(Group& parent, const std::string& picture);

    Node& plate() const { return *plate_; }

private:
    std::shared_ptr<Node> plate_;
    std::shared_ptr<Text> rank_;
    Scope scope_;
};

}  // namespace quenzy
