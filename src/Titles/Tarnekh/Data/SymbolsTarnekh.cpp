/*
 * Fills Tarnekh's symbol set while it is being constructed, by way of a SymbolSetBuilder that
 * works on the set itself. The symbols come first, then the sounds and fires of the main game, and
 * two helpers add the groups of the bonus game and the feature games. The rest of the title finds
 * these entries by their keys, so a key changed here has to change there too.
 */
#include "Titles/Tarnekh/Data/SymbolsTarnekh.hpp"

#include "Titles/Data/SymbolSetBuilder.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

constexpr SymbolSetBuilder::Cell FIRE{105, 101};

// `TarnekhBonusGameSelection` asks for the pictures by these keys: `background` shows the left
// side lit, and `bonusGFX_R` is the highlight laid over it.
void addSelection(const SymbolSetBuilder& add, MediaGroup& bonusGame) {
    add.pictureWithSound(bonusGame, {"background", "anibonus"}, "sfxbonus1");
    add.pictures(bonusGame,
                 {{"bonusGFX_R", "bonusr"}, {"okButton", "bonusokay"}, {"awardTablet", "bonusaward"}});
    add.sounds(bonusGame, {
                              {"exitBonusGame", "exittarnekh"},
                              {"choiceFSNUM", "selectedFSNUM"},
                              {"choiceFSMUL", "selectedFSMUL"},
                          });
}

void addFeatureGames(SymbolSetBuilder& add, MediaGroup& featureGame) {
    add.featureSpinSounds({"reelstartfs1", "reelstartfs2", "reelstartfs3", "reelstartfs4", "reelstartfs5"});
    add.pictures(featureGame, {{"featureBanner", "featurebird"}});
    add.pictureWithSound(featureGame, {"totalWin", "totalwin"}, "totalwin");
    add.sounds(featureGame, {{"audioCashOut", "featureWin"}});
}

}  // namespace

SymbolsTarnekh::SymbolsTarnekh() {
    // The five positions are written out because their steps are uneven: 140, 140, 139 and 141.
    SymbolSetBuilder add(*this, "Tarnekh", ContentDir::Resources,
                         fiveReels(205, 122, {51, 191, 331, 470, 611}, 136));
    // The paytable names its rows by the first string of each entry. The six royals share one win
    // sound, while the others have their own. Only `scatter` and `tarnekh` are given a kind.
    add.symbols({
        {"ace", "symace", {"aniace", 24, 2300, 1}, "royals"},
        {"anubis", "symanubis", {"anianubis", 20, 2300, 1}, "winanubis"},
        {"barge", "symbarge", {"animbarge", 47, 2300, 1}, "winbarge"},
        {"hathor", "symhathor", {"anihathor", 20, 2300, 1}, "winhathor"},
        {"horus", "symhorus", {"anihorus", 20, 2300, 1}, "winhorus"},
        {"jack", "symjack", {"anijack", 24, 2300, 1}, "royals"},
        {"king", "symking", {"aniking", 24, 2300, 1}, "royals"},
        {"nine", "symnine", {"aninine", 24, 2300, 1}, "royals"},
        {"scatter", "symscatter", {"anipyramid", 24, 2300, 1}, "winpyramid", Scatter},
        {"queen", "symqueen", {"aniqueen", 24, 2300, 1}, "royals"},
        {"scarab", "symscarab", {"aniscarab", 20, 2300, 1}, "winscarab"},
        {"tarnekh", "symtarnekh", {"anitarnekh", 16, 2300, 1}, "wintarnekh", Wild},
        {"ten", "symten", {"aniten", 24, 2300, 1}, "royals"},
    });
    add.standardFillers();
    add.sounds(gameAudio, {
                              {"welcome", "welcome"},
                              {"reelStopScatter", "reelstopscatter"},
                              {"reelStopWild", "reelstopwild"},
                          });
    add.pages({});
    // `Tarnekh::lightFire` looks these two sheets up by name. They are endless because it starts
    // each of them just once.
    add.animation(gameGraphics, "fireL", {"fireaniml", 5, 500, SymbolSetBuilder::ENDLESS}, FIRE);
    add.animation(gameGraphics, "fireR", {"fireanimr", 5, 500, SymbolSetBuilder::ENDLESS}, FIRE);
    addSelection(add, bonusGame);
    addFeatureGames(add, featureGame);
}

}  // namespace quenzy
