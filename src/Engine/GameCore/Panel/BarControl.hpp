#pragma once

#include <string>
#include <vector>

#include "Engine/GameCore/Panel/Dim.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"

namespace quenzy {

/// One button or field of the bar: a plate and what is written on it, which dim as one.
class BarControl {
public:
    static constexpr float TOP = 520;

    /// Every control is dimmed in `DIM::ALL`; `dimmedIn` names the other situations.
    BarControl(Group& bar, const std::string& picture, float left, std::vector<DIM> dimmedIn);

    /// What takes the touches.
    Node& plate() const { return *plate_; }
    /// Holds the plate, and whatever lies on it.
    Group& face() const { return *face_; }

    void dim(DIM situation);
    void setPressed(bool pressed);

private:
    std::shared_ptr<Group> face_;
    std::shared_ptr<Node> plate_;
    std::vector<DIM> dimmedIn_;
    float restingAlpha_ = 1;
    bool pressed_ = false;
    Scope fade_;
};

}  // namespace quenzy
