#pragma once

#include "Engine/GameCore/SymbolAnimation.hpp"
#include "Engine/GameCore/TitleFiles.hpp"
#include "Engine/GameCore/WinPresentation.hpp"
#include "Platform/Core/Scope.hpp"
#include "Rules/WinlineLayout.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

class Reels;
class VerticalScroll;

/// The win presentation of the five-reel titles: it frames the paying symbols of each win and greys the
/// rest, and lets those of the biggest win play their animation.
class Animator : public WinPresentation {
public:
    /// All arguments must outlive it.
    Animator(const SymbolSet& symbols, const Reels& reels, VerticalScroll& scrollView, const GameCoreRes& res,
             const OptionSettings& options);
    /// Stops every sound.
    ~Animator() override;

    void loadWinlines() override;
    void showWinline(const WinEntry& entry, const GameResult& result) override;
    void showWinScatter(const WinEntry& entry, const GameResult& result) override;
    void hideWinline() override;
    void cancelWinlineAnimation() override { pace_ = HURRIED; }
    void deleteWinlines() override;
    void animateSymbols(const GameResult& result) override;
    void cancelAnimation() override;

    /// Shows one line's frames in place of those it showed before. Does nothing unless the lines are loaded.
    void showWinlinesSlider(int line, bool playTone);
    /// The top-left corners of the cells that the latest scatter entry framed, reel by reel.
    const std::vector<Vec2>& getPosScatter() const { return posScatter_; }

private:
    struct Pace {
        Millis fade;
        /// Between a line's fade-in and the report of it.
        Millis pause;
    };
    static constexpr Pace LEISURELY{150ms, 200ms};
    static constexpr Pace HURRIED{75ms, 1ms};

    void beginEntry();
    void markPaying(ReelCell cell, const WinEntry& entry, const GameResult& result) const;
    Sequence fadeEntryIn(const std::shared_ptr<Group>& frames);
    Sequence fadeEntry(float alpha);
    void playTone(int number) const;
    void endAnimation();

    const Reels& reels_;
    VerticalScroll& scrollView_;
    const GameCoreRes& res_;
    const OptionSettings& options_;
    TitleFiles files_;
    Folder folder_;
    FileRef frame_;
    FileRef frameScatter_;
    ReelWindowPosition window_;
    WinlineLayout winlineLayout_;

    Pace pace_ = LEISURELY;
    /// The place of the next entry in its presentation, which picks its tone.
    int countWinlineWon_ = 1;
    std::optional<int> previewedLine_;
    std::vector<Vec2> posScatter_;
    std::string audioAnimation_;

    Owned<Group> winlines_;
    /// Per line its frames, in the order of the reels.
    std::vector<std::shared_ptr<Group>> lineFrames_;
    Owned<Group> scatterFrames_;
    Owned<Group> overlays_;
    std::weak_ptr<Group> shownFrames_;
    std::optional<SymbolAnimation> animation_;
    Handle animationTimer_;
    Scope scope_;
};

}  // namespace quenzy
