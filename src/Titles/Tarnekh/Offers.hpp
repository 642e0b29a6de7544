#pragma once

#include <functional>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/System/FileRef.hpp"
#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// The two sides of Tarnekh's selection picture, which light up in turn until one is chosen.
class Offers {
public:
    using OnChoice = std::function<void(BonusChoice)>;

    /// The picture in `screen` shows the left side lit. The highlight covers it with the right side lit.
    Offers(Group& screen, const FileRef& highlight, OnChoice onChoice);

    /// From now on the first tap on a side chooses it.
    void open();
    /// Counts as a tap on the side that is lit.
    void chooseLit() { choose(lit_); }

private:
    void addSide(Group& screen, const Rect& area, BonusChoice side);
    void choose(BonusChoice side);

    OnChoice onChoice_;
    std::shared_ptr<Node> highlight_;
    std::shared_ptr<Node> captionShade_;
    BonusChoice lit_ = BonusChoice::MoreGames;
    /// Runs for as long as a choice can be made.
    Handle cycle_;
    Scope scope_;
};

}  // namespace quenzy
