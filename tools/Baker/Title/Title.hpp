#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Title/SymbolArt.hpp"
#include "Rules/TitleRules.hpp"

namespace quenzy::baker {

/// Orders a title's pictures under the names, and in the sizes, that the title's own data give.
/// Copies share everything, so a recipe captures it by value.
///
/// A role is the key of an entry of `gameGraphics`, such as "slot", or names its group too:
/// "bonusGame.okButton", "featureGame.totalWin". An unknown role or symbol key is an error.
class Title {
public:
    Title(Bakery& bakery, std::string_view key);

    /// Orders every symbol's still picture and animation, and the fillers.
    /// The cell is the opaque ground of all of them; shade it from side to side only.
    void reels(const Once& cell, std::map<std::string, SymbolArt> symbols) const;
    void reels(const Paint& cell, std::map<std::string, SymbolArt> symbols) const;

    /// Orders "background", "winTable" or "gameRules", and makes sure that the page hides the reels
    /// everywhere but in the windows.
    void page(std::string_view role, std::function<Image()> draw) const;
    void picture(std::string_view role, std::function<Image()> draw) const;
    /// Orders a picture that the game lays on its own over the stage, such as a popup or a total: its
    /// art, shadow and all, must lie whole inside it, since whatever reaches an edge is cut there.
    void overlay(std::string_view role, std::function<Image()> draw) const;
    void animation(std::string_view role, Animation draw) const;
    /// For a picture that is known by its file name rather than a role.
    void file(const std::string& name, std::function<Image()> draw) const;

    const TitleRules& rules() const;
    const SymbolSet& symbols() const { return *rules().symbols; }

    Size cellSize() const;
    /// On the game page, reels and rows counted from 1.
    Box cellBox(int reel, int row) const;
    /// The three cells of each reel.
    std::vector<Box> windows() const;
    /// All windows and the gaps between them.
    Box reelArea() const;

    // For recipes only: these draw what they return, the first time.
    const SymbolArt& art(std::string_view key) const;
    const Image& emptyCell() const;
    /// A symbol without its cell, trimmed.
    Image cutOut(std::string_view key) const;
    /// A still picture that was ordered, by its file name; empty if it was not.
    const Image& drawn(const std::string& name) const;

private:
    struct State;
    Image filler(unsigned seed) const;
    Output outputOf(std::string_view name) const;

    Bakery* bakery_;
    State* state_;
};

}  // namespace quenzy::baker
