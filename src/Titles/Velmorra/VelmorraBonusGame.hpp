#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Text.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Common/MultiplierBonusGame.hpp"
#include "Titles/Common/SpriteStages.hpp"

namespace quenzy {

/// Velmorra's bonus show: the moon passes over the graveyard, and then the werewolf howls once for each
/// step of the multiplier while the counter under it adds the spin's win each time.
class VelmorraBonusGame final : public MultiplierBonusGame {
public:
    /// Both must outlive it. Its group lies under the gamble screen and over the game panel.
    VelmorraBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView);

    void prefetch() override;
    void start() override;
    void animate(int multiplier, Credits win) override { animateVelmorra(multiplier, win); }
    void animateHalf(SpecialAnimation half) override {
        half == SpecialAnimation::Left ? animateMoonLeft() : animateMoonRight();
    }
    /// The title calls this on its multiplier.
    void animateVelmorra(int multiplier, Credits win);
    // The moon halves have nothing of their own to show: these only say that one came.
    void animateMoonLeft();
    void animateMoonRight();
    void cancel() override { deleteBonusDG(); }

private:
    void animateWolf();
    void wolfCycleEnded();
    void showMultiplier(int multiplier);
    void closeShow();
    void deleteBonusDG();

    const MediaGroup& media_;
    TitleFiles files_;
    const std::string opening_;
    const std::string howl_;
    const std::string end_;
    std::vector<std::string> steps_;

    int multiplier_ = 0;
    Credits win_;
    int cycle_ = 0;
    Credits counted_;
    std::shared_ptr<Text> counter_;
    std::shared_ptr<Node> multiplierPicture_;

    Owned<Group> bonusDG_;
    SpriteStages stages_;
    Scope scope_;
};

}  // namespace quenzy
