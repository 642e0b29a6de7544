#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Services/PurchaseOffline/OrderBook.hpp"

namespace quenzy {

struct GameCoreFiles;

/// Shows what a mystery pack holds: a highlight runs up the five amounts, slows down, and stops on
/// the one that was drawn. It takes no touches, and plays to its end whatever happens beneath it.
class MysteryReveal {
public:
    /// `onRevealed` is called as it starts to slide away.
    MysteryReveal(const GameCoreFiles& files, const Grant& grant, std::function<void()> onRevealed);

    bool isOver() const { return !group_; }

private:
    void build(bool hasStamp);
    void addSteps(const Sequence& show, int drawnPosition);
    void addBlinking(const Sequence& show);
    void addStamping(const Sequence& show, int drawnPosition);
    void moveHighlight(int position);

    const GameCoreFiles& files_;
    Owned<Group> group_;
    std::shared_ptr<Node> highlight_;
    std::shared_ptr<Node> stamp_;
    Scope scope_;
};

}  // namespace quenzy
