#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Text.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Common/MultiplierBonusGame.hpp"
#include "Titles/Common/SpriteStages.hpp"

namespace quenzy {

/// Quimbly's bonus show: two seals kiss under a heart, once for each step of the multiplier, while the
/// counter adds the spin's win each time. A seal alone in the biggest win waves on its own.
///
/// Its group lies on the background, under the win lines, and is there only while something plays.
class QuimblyBonusGame final : public MultiplierBonusGame {
public:
    /// Both must outlive it.
    QuimblyBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView);

    void prefetch() override;
    void start() override;
    void animate(int multiplier, Credits win) override { animateSealsKiss(multiplier, win); }
    void animateHalf(SpecialAnimation half) override {
        half == SpecialAnimation::Left ? animateSealLeft() : animateSealRight();
    }
    /// The title calls this on its multiplier.
    void animateSealsKiss(int multiplier, Credits win);
    void animateSealLeft();
    void animateSealRight();
    void prefetchHalf(SpecialAnimation half) override;
    void cancel() override { deleteBonusDG(); }

private:
    void kissEnded();
    void animateSeal(const std::vector<std::string>& stages, const std::string& sound);
    void closeShow();
    Group& bonusDG();
    void deleteBonusDG();

    VerticalScroll& scrollView_;
    const MediaGroup& media_;
    TitleFiles files_;
    const std::string kissLong_;
    const std::string kissShort_;
    const std::string end_;
    const std::string sealLeft_;
    const std::string sealRight_;

    int multiplier_ = 0;
    Credits win_;
    int step_ = 0;
    Credits counted_;
    std::shared_ptr<Text> stepText_;
    std::shared_ptr<Text> counter_;

    Owned<Group> bonusDG_;
    SpriteStages stages_;
    Scope scope_;
};

}  // namespace quenzy
