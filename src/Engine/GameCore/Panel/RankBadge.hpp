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
    /// Fades the badge out of the way of a banner across the top of the game page, or back.
    void tuck(bool tucked);

private:
    std::shared_ptr<Node> plate_;
    std::shared_ptr<Text> rank_;
    Scope scope_;
};

}  // namespace quenzy
