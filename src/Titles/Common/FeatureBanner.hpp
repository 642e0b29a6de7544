#pragma once

#include "Engine/GameCore/FeatureGame.hpp"
#include "Titles/Common/ClosingTotal.hpp"

namespace quenzy {

/// The banner across the top of the game page that counts a series of feature games and sums up their
/// wins. It reports by `FeatureGameMessage`. Each title derives its own, to give it its look.
class FeatureBanner : public FeatureGame {
public:
    /// Fades in and answers `featureGameOpen`, after the same time if it is open already.
    void openFeatureGame();
    void setCurrentFeatureGame(int number);
    void addFeatureGames(int games);
    /// Answers `okGames` or `noGames`.
    void hasRemainingGames() final;

    /// The win is in the stored balance when this returns. Only the total on the banner waits for it to
    /// fly in.
    void takeFeatureWin(Credits amount) final;
    Credits getTotalWin() const { return featureTotalWin_; }
    /// Gives way to the closing total, which answers `winOrbClosed`.
    void showFeatureGameWin();

protected:
    /// It stays invisible until it is opened.
    FeatureBanner(int games, Group& parent, const SymbolSet& symbols, FeatureBannerLook look);

    Group& featureDG() const { return *featureDG_; }

private:
    std::shared_ptr<Text> addLabel(const FeatureBannerLook::Label& label,
                                   std::optional<float> size = std::nullopt) const;
    void addFlyIn();
    void flyIn(Credits amount);
    void showCount() const;
    void showTotal() const;

    const FeatureBannerLook look_;
    int totalFeatureGames_;
    int currentFeatureGame_ = 0;
    Credits featureTotalWin_;

    TitleFiles files_;
    const std::string cashOutSound_;
    Owned<Group> featureDG_;
    std::shared_ptr<Text> counter_;
    std::shared_ptr<Text> total_;
    std::shared_ptr<Text> flyIn_;
    Handle flight_;
    ClosingTotal closing_;
    Scope scope_;
};

}  // namespace quenzy
