#pragma once

#include <optional>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Titles/Common/FeatureBonusGame.hpp"
#include "Titles/Tarnekh/Offers.hpp"
#include "Titles/Tarnekh/OkButton.hpp"

namespace quenzy {

/// Tarnekh's bonus screen: it offers more games or a higher multiplier and shows what the choice has won.
/// A retrigger offers nothing, and only announces that the first award is given again.
class TarnekhBonusGameSelection final : public FeatureBonusGame {
public:
    /// Both must outlive it.
    TarnekhBonusGameSelection(const SymbolSet& symbols, VerticalScroll& scrollView);

    void start() override;
    void spinPressed() override;
    void showBonusWin(const BonusResult& award) override;

    /// Of the award shown last.
    int getNumberOfFeatureGames() const { return featureGames_; }

private:
    void openSelection();
    void choose(BonusChoice side);
    void showFirstAward(int multiplier);
    void closeSelection();

    void showRetriggerAward();
    /// The retrigger award's first line: the games of the first award, which it gives again.
    std::string retriggerText() const;
    void closeRetriggerAward();

    void addScreen();
    std::shared_ptr<Node> addTablet(float firstLine, float secondLine) const;
    std::shared_ptr<Node> addLine(std::string words, float y) const;
    void startMusic() const;
    void offerOk(std::function<void()> onTap);
    FileRef picture(std::string_view key) const { return files_[media_.image(key)]; }

    const MediaGroup& media_;
    VerticalScroll& scrollView_;
    TitleFiles files_;
    const std::string exitSound_ = files_.keepSound(media_.audio("exitBonusGame"));
    const std::string moreGamesSound_ = files_.keepSound(media_.audio("choiceFSNUM"));
    const std::string multiplierSound_ = files_.keepSound(media_.audio("choiceFSMUL"));
    const std::string music_ = files_.keepSound(media_.audio("background"));

    int featureGames_ = 0;
    Owned<Group> bonusGameDG_;
    std::optional<Offers> offers_;
    std::optional<OkButton> okButton_;
    Scope scope_;
};

}  // namespace quenzy
