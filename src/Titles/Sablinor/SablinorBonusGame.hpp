#pragma once

#include <optional>
#include <vector>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Common/FeatureBonusGame.hpp"

namespace quenzy {

/// Sablinor's bonus screen: a closed chest stands on every scatter, and the one that the player picks
/// opens on a pearl and the feature games it holds. The other chests then show what they would have held.
class SablinorBonusGame final : public FeatureBonusGame {
public:
    /// Both must outlive it.
    SablinorBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView);
    ~SablinorBonusGame() override;
    SablinorBonusGame(const SablinorBonusGame&) = delete;
    SablinorBonusGame& operator=(const SablinorBonusGame&) = delete;

    /// Slides the banner down, and reports that it is open.
    void start() override;
    /// Puts a closed chest on each of these top-left corners of cells, in this order, and waits for a pick.
    void showChoices(const std::vector<Vec2>& positions);
    void showBonusWin(const BonusResult& award) override { showAnimatedWin(award.featureGamesWon); }
    /// Opens the picked chest on `won` games, and then the others.
    void showAnimatedWin(int won);
    void clear() override;

    void deleteScatterDG();
    void deleteDGs();

private:
    /// A chest that opens on a pearl, and the amount that it shows.
    struct Reveal {
        std::shared_ptr<Sprite> chest;
        std::shared_ptr<Sprite> pearl;
    };

    void pick(std::size_t chest);
    Reveal makeReveal(int amount, Vec2 corner, Group* chests, Group* pearls) const;
    int drawAmountForShow(std::vector<int>& inUse) const;

    void openPicked();
    void openOthers();
    void offerOk();
    void closeChests();
    void slideAway();

    /// Plays a sequence on each of `sprites`, and goes on when the last has ended it.
    void playAll(const std::vector<std::shared_ptr<Sprite>>& sprites, std::string_view sequence,
                 const std::function<void()>& next);
    std::vector<std::shared_ptr<Sprite>> allSprites() const;
    FileRef picture(std::string_view key) const { return files_[media_.image(key)]; }

    const SymbolSet& symbols_;
    const MediaGroup& media_;
    VerticalScroll& scrollView_;
    TitleFiles files_;
    const std::string music_ = files_.keepSound(media_.audio("winAnimation"));
    const std::string openingSound_ = files_.keepSound(media_.audio("winAnimationOpenChest"));
    const std::string openedSound_ = files_.keepSound(media_.audio("winChestOpen"));

    Owned<Group> bonusGameDG_;
    float bannerHeight_ = 0;

    Owned<Group> scatterDG_;
    std::vector<Vec2> corners_;
    std::vector<Handle> chestTouches_;
    std::optional<std::size_t> picked_;

    Owned<Node> winImage_;
    Owned<Sprite> winChestSprite_;
    Owned<Sprite> winPearlSprite_;
    Owned<Group> chestDG_;
    Owned<Group> pearlDG_;
    Owned<Group> othersDG_;
    std::vector<Reveal> others_;
    Owned<Node> okButton_;
    Handle okTouch_;

    /// What waits for the end of sprite sequences, dropped when the screen is cleared.
    std::vector<Handle> endings_;
    Scope scope_;
};

}  // namespace quenzy
