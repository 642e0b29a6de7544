#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Text.hpp"
#include "Rules/Bet.hpp"
#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Writes what each row pays at the current bet onto a title's paytable page, and marks the rows that won.
/// How a title's page differs from another's is in its definition's style.
class WintableDisplay {
public:
    /// The values start hidden. The definition must outlive the display.
    WintableDisplay(Group& parent, const SymbolSet& symbols, const WintableDefinition& definition);

    void updateBet(Bet bet);
    /// Shows the values at the current bet times `multiplier`, until the bet changes.
    void setFeatureMulti(int multiplier);
    void setOriginalWintableValues() { setFeatureMulti(1); }

    /// Markers pile up until `clearWin`. An id that no row pays for gets none.
    void showSingleWinMarker(PayId id);
    void showAllWinMarker(std::span<const PayId> ids);
    void clearWin() { markers_->removeAll(); }

    /// These two leave the markers as they are.
    void setVisible() { values_->setVisible(true); }
    void setInvisible() { values_->setVisible(false); }

    const WintableDefinition& definition() const { return definition_; }

private:
    struct Value {
        const WintableEntry* row;
        std::shared_ptr<Text> text;
    };

    Vec2 positionOf(const WintableEntry& row) const;

    const SymbolSet& symbols_;
    const WintableDefinition& definition_;
    TitleFiles files_;
    bool onIPhone_;
    Bet bet_{.winline = 1, .linebet = Credits{1}};
    Owned<Group> markers_;
    Owned<Group> values_;
    std::vector<Value> texts_;
};

}  // namespace quenzy
