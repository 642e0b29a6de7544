#pragma once

#include <optional>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Platform/Scene/Text.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Common/FeatureBonusGame.hpp"

namespace quenzy {

/// Ostrevin's bonus screen: a cylinder of symbols turns and stops on the feature symbol, then a scroll
/// announces the ten feature games. A retrigger shows the scroll alone. It takes no input.
class OstrevinBonusGame final : public FeatureBonusGame {
public:
    static constexpr int GAMES_WON = 10;

    /// Both must outlive it.
    OstrevinBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView);

    void start() override;
    /// Turns the cylinder to the symbol a second after a first award, or shows the scroll of a retrigger.
    void showBonusWin(const BonusResult& award) override;
    void clear() override { deleteDG(); }

    /// Three whole turns, then on to the symbol's cell.
    void spinZylinder(int symbol);
    void showFeatureWinFrame();
    void deleteDG();

    /// The cell of the cylinder's sheet that shows `symbol`, 1 to 9, in the frame.
    static int stopCell(int symbol);

private:
    void openScreen();
    void stopZylinder();
    void close();
    FileRef picture(std::string_view key) const { return (*files_)[media_.image(key)]; }

    const SymbolSet& symbols_;
    const MediaGroup& media_;
    const MediaGroup& featureMedia_;
    VerticalScroll& scrollView_;
    /// Its sounds, from a start to the close.
    std::optional<TitleFiles> files_;
    std::string rotateSound_;
    std::string stopSound_;
    std::string popupSound_;

    Owned<Group> bonusGameDG_;
    std::shared_ptr<Group> zylinderDG_;
    std::shared_ptr<Sprite> turning_;
    Owned<Node> popup_;
    Owned<Text> popupText_;
    Handle turned_;
    Scope scope_;
};

}  // namespace quenzy
