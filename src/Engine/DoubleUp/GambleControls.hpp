#pragma once

#include "Engine/DoubleUp/Cards.hpp"
#include "Engine/DoubleUp/ColourGlows.hpp"
#include "Engine/DoubleUp/DoubleUpMessage.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Ui/Button.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// The gamble's four buttons, which send their `DoubleUpMessage`, and the plate that shows the next win.
class GambleControls {
public:
    /// The plate and the two take buttons go into `bar`, the colour buttons into `table`.
    GambleControls(Group& bar, Group& table, const GameCoreFiles& res);

    /// The colour that was pressed last.
    CardColour chosen() const { return chosen_; }
    ColourGlows& glows() { return glows_; }

    void setNextWin(Credits value) const { nextWin_->setText(fmt::format("{}", value)); }
    void setNextWinAnimated(Credits value);

private:
    void addColourButton(Node& button, CardColour colour, DoubleUpMessage::Id id);
    void addTakeButton(Node& button, DoubleUpMessage::Id id);
    void addClickingButton(Node& node, Button button);
    std::shared_ptr<Text> makeAmount(Group& parent, Credits value) const;

    Group& bar_;
    GameCoreFiles::File click_;
    ColourGlows glows_;
    std::shared_ptr<Image> plate_;
    std::shared_ptr<Text> nextWin_;
    std::shared_ptr<Group> zoom_;
    CardColour chosen_ = CardColour::black;
    Scope scope_;
};

}  // namespace quenzy
