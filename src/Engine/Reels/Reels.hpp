#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Engine/Reels/Anticipation.hpp"
#include "Engine/Reels/Reel.hpp"
#include "Rules/ReelLogic.hpp"

namespace quenzy {

class VerticalScroll;

/// A title's reels as columns of pictures, which are built anew for the outcome of every spin.
class Reels {
public:
    /// Reel 1 first. They last until the next spin starts.
    std::span<const Reel> getReels() const { return reels_; }
    /// The picture that a cell shows once the reels have stopped.
    Image& pictureAt(ReelCell cell) const { return numbered(reels_, cell.reel).picture(cell.row); }
    /// Tints the picture of every cell; white gives them their own colours back.
    void tintAll(Color tint) const;

protected:
    /// Loads every picture that a spin can show. The symbol set must outlive the reels.
    Reels(const SymbolSet& symbols, const ReelLogic& reelLogic, VerticalScroll& scrollView,
          Anticipation anticipation);
    ~Reels() = default;

    /// Builds the columns that lead from what the reels show to `finals`: in turbo, with nothing between.
    void newGame(const Finals& finals, bool turbo);
    /// Puts every reel at rest, with its final pictures alone.
    void cutReels();

    Reel& reel(int number) { return numbered(reels_, number); }
    const Finals& finals() const { return finals_; }
    std::optional<int> reelToBurnDown() const { return reelToBurnDown_; }

private:
    void addSymbols(std::vector<FileRef>& path, const ReelColumn& column) const;
    void addFillers(std::vector<FileRef>& path, int reel) const;

    const SymbolSet& symbols_;
    TitleFiles files_;
    Anticipation anticipation_;
    Finals finals_;
    std::optional<int> reelToBurnDown_;
    Owned<Group> reelsDG_ = std::make_shared<Group>();
    std::vector<Reel> reels_;
};

}  // namespace quenzy
