#pragma once

#include "Titles/Common/FeatureTitle.hpp"
#include "Titles/Sablinor/SablinorBonusGame.hpp"

namespace quenzy {

/// The reef slot, whose bonus game puts a treasure chest on every scatter for the player to pick.
class Sablinor final : public FeatureTitle {
public:
    explicit Sablinor(TitleSetup setup);

private:
    /// Bubbles rise at one place and then another, each on a clock of its own.
    struct Bubbles {
        std::shared_ptr<Sprite> sprite;
        int leftmost;
        int rightmost;
        Millis soonest;
        Millis latest;
        Handle timer;
    };

    FeatureBonusGame* bonusGame() override { return &bonusGame_; }
    std::unique_ptr<FeatureBanner> makeBanner(const BonusResult& award) override;

    /// Where the scatters of the spin that started the bonus game stand, reel by reel.
    std::vector<Vec2> scatterCorners() const;
    void releaseBubbles(Bubbles& bubbles);
    void relocate(Bubbles& bubbles);

    SablinorBonusGame bonusGame_{symbols(), verticalScroll()};
    Bubbles leftBubbles_;
    Bubbles rightBubbles_;
    Scope scope_;
};

}  // namespace quenzy
