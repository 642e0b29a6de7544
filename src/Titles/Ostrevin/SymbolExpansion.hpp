#pragma once

#include <vector>

#include "Engine/GameCore/Animator.hpp"
#include "Engine/GameCore/GameUi.hpp"
#include "Engine/Reels/Reels.hpp"
#include "Platform/Core/Scope.hpp"
#include "Rules/Expansion.hpp"
#include "Rules/GameResult.hpp"

namespace quenzy {

/// Everything that an expansion works on, as it stands when the spin has stopped.
struct ExpansionStage {
    const GameResult& result;
    const Reels& reels;
    Animator& animator;
    GameUi& gameUi;
};

/// One feature symbol spreading over the reels that show it: the other reels turn grey, the symbol fills
/// every visible cell of its reels one cell at a time, and then each line played pays it, one by one.
/// It moves on by fades and timers alone, so a sound that cannot be played leaves it silent but whole.
class SymbolExpansion {
public:
    struct Sounds {
        std::string grey;
        std::string copy;
    };

    /// Begins at once, and answers `specialGameOver` when it is over. The stage must outlive it.
    SymbolExpansion(const SymbolSet& symbols, const ExpansionStage& stage, const Expansion& expansion,
                    const Sounds& sounds);

    /// Of the pay of every line played, what has not reached the win meter yet.
    Credits unpaid() const { return (lines_ - linesPaid_) * linePay_; }

private:
    void addCopies(int featureSymbol);
    void coverReel(int reel, const FileRef& featurePicture);
    void greyReel(int reel);
    std::shared_ptr<Node> addCopy(int reel, int row, const FileRef& file) const;

    void fadeGreyIn();
    void showCopy(std::size_t index);
    void payLine(int line);
    void cleanUp();

    const SymbolSet& symbols_;
    ExpansionStage stage_;
    const Expansion expansion_;
    const Sounds sounds_;
    const int lines_;
    const Credits linePay_;
    int linesPaid_ = 0;

    std::vector<std::shared_ptr<Node>> greyCopies_;
    std::vector<std::shared_ptr<Node>> symbolCopies_;
    Scope scope_;
};

}  // namespace quenzy
