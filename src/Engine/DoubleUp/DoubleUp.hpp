#pragma once

#include "Engine/DoubleUp/CardHistory.hpp"
#include "Engine/DoubleUp/DealtCard.hpp"
#include "Engine/DoubleUp/GambleControls.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

/// The screen on which a win is risked on the colour of a card. It decides nothing: it shows what the
/// state machine tells it to, and reports presses and the ends of its animations by `DoubleUpMessage`.
class DoubleUp {
public:
    /// Both must outlive it.
    DoubleUp(const GameCoreRes& res, const OptionSettings& options);

    /// Hidden while the screen is closed.
    const std::shared_ptr<Group>& getDG() const { return root_.shared(); }

    /// Answers `doubleUpOpened`, and `newCard` when the first card has landed.
    void open();

    // The rest are for an open screen, and throw std::bad_optional_access on a closed one.

    void setNextWin(Credits value) { table_.value().controls.setNextWin(value); }
    void setNextWinAnimated(Credits value) { table_.value().controls.setNextWinAnimated(value); }
    /// Both answer `cardTurned`.
    void showWinCard();
    void showLooseCard();
    /// Answers `newCard`.
    void replaceCard();
    /// Answers `doubleUpClosed`.
    void close();

private:
    /// All that exists only while the screen is open.
    struct Table {
        Table(Group& root, const GameCoreRes& res);

        Owned<Group> group;
        std::shared_ptr<Group> bar;
        DealtCard card;
        GambleControls controls;
    };

    void deal();
    void turnCard(CardColour colour, const GameCoreRes::File& sound);
    Ace drawAce(CardColour colour) const;

    const GameCoreRes& res_;
    const OptionSettings& options_;
    Owned<Group> root_ = std::make_shared<Group>();
    std::shared_ptr<Node> dimmer_;
    CardHistory history_;
    std::optional<Table> table_;
    Scope scope_;
};

}  // namespace quenzy
