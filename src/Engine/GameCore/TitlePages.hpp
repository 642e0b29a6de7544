#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Image.hpp"
#include "Rules/SymbolSet.hpp"
#include "Services/Util/VerticalScroll.hpp"

namespace quenzy {

/// The frame that a title lives in: the artwork of its game, paytable and rules pages, one above the
/// other on a scroller. It slides onto the stage by itself, a second after it is built.
class TitlePages {
public:
    static constexpr float BACKGROUND_HEIGHT = 600;
    /// The black ground behind the panel's bar, unless a title's reels end elsewhere.
    static constexpr Rect BAR_GROUND{0, 517, 800, 120};

    TitlePages(const SymbolSet& symbols, const Rect& barGround);

    VerticalScroll& verticalScroll() { return verticalScroll_; }
    const std::shared_ptr<Group>& getDG() const { return verticalScroll_.getDG(); }
    /// All the artwork. It lies above the reels, which show through its windows.
    Group& backgroundDG() const { return *backgroundDG_; }
    /// For what moves in the scenery: above the game page's picture and under the slot frames.
    Group& effectsDG() const { return *effectsDG_; }

    void setRulesVisible(bool visible) const { gameRules_->setVisible(visible); }
    /// Takes the pages off the stage the way they came.
    Sequence slideOut();

private:
    void addMasks() const;
    void addArtwork(const SymbolSet& symbols, const Rect& barGround);
    void slideIn();

    VerticalScroll verticalScroll_;
    std::shared_ptr<Group> backgroundDG_ = std::make_shared<Group>();
    std::shared_ptr<Group> effectsDG_;
    std::shared_ptr<Image> gameRules_;
    Scope scope_;
};

}  // namespace quenzy
