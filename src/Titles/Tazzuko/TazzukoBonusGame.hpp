#pragma once

#include <array>
#include <deque>
#include <optional>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Titles/Common/FeatureBonusGame.hpp"

namespace quenzy {

/// Tazzuko's mouse pick. Fifteen cells hide the five awards three times each, as fruits. A tap sends the
/// mouse across the cell's row after a piece of cheese, and it uncovers the cell as it passes; the first
/// fruit found three times is the award. The award and the order of the finds are fixed before the first
/// tap, so which cells the player taps changes nothing.
class TazzukoBonusGame final : public FeatureBonusGame {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 3;
    static constexpr float CELL_SIZE = 134;

    /// Both must outlive it.
    TazzukoBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView);
    ~TazzukoBonusGame() override;
    TazzukoBonusGame(const TazzukoBonusGame&) = delete;
    TazzukoBonusGame& operator=(const TazzukoBonusGame&) = delete;

    /// Slides the screen up and reports that it is open. The cells take taps shortly after.
    void start() override;
    /// Asks for the award, which the title hands back before this returns.
    void triggerBonusGameMessage() const { askForAward(); }
    void showBonusWin(const BonusResult& award) override { setBonusGameWin(award); }
    /// Keeps the award and lays out the order in which the taps will uncover it.
    void setBonusGameWin(const BonusResult& award);
    void clear() override { deleteGFX(); }
    /// Slides the screen away and lets go of its pictures and sounds.
    void deleteGFX();

    /// The centre of a cell, from 1, numbered row by row from the top left.
    static Vec2 cellCentre(int cell);

private:
    struct Cell {
        std::shared_ptr<Node> area;
        Vec2 centre;
        bool isHit = false;
    };
    void build();
    void addCell(int number);
    void opened();
    void setTapsActive(bool active) { tapEventActive_ = active; }

    void pick(Cell& cell);
    void runStep(Cell& cell);
    void uncover(const Cell& cell);
    void setMice(int award);
    void flash(const std::shared_ptr<Node>& counter);
    void showMissSymbols();
    void showWonFeatureGames();
    void deleteDGs();

    FileRef picture(std::string_view key) const { return files_[media_.image(key)]; }
    std::string sound(std::string_view key);

    const SymbolSet& symbols_;
    const MediaGroup& media_;
    VerticalScroll& scrollView_;
    TitleFiles files_;
    /// Loaded for one game at a time.
    std::optional<TitleFiles> sounds_;

    std::optional<BonusResult> bonusGameResult_;
    std::deque<int> choices_;
    std::vector<int> miss_;
    std::array<int, COLUMNS> counts_{};
    bool bonusGameOver_ = false;
    bool tapEventActive_ = false;
    bool isMouseOnSymbolPosition_ = false;
    int idMouse_ = 0;

    Owned<Group> bonusGameDG_;
    std::shared_ptr<Group> miceDG_;
    std::shared_ptr<Group> hitDG_;
    std::shared_ptr<Group> missDG_;
    std::shared_ptr<Sprite> spriteSpeedy_;
    std::shared_ptr<Node> cheese_;
    std::shared_ptr<Group> showWinBonusGameDG_;
    std::array<std::shared_ptr<Node>, COLUMNS> counters_;
    std::vector<Cell> cells_;
    Handle run_;
    Scope scope_;
};

}  // namespace quenzy
