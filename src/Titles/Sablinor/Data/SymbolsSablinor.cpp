/*
 * Fills the symbol set during construction through one builder bound to the new object: symbols
 * and general media first, then the chest pick, then the feature games. The two helpers write to
 * separate media groups, bonusGame and featureGame. Other code finds media by the keys given here,
 * as Sablinor does with bubbles, so a key cannot be changed here alone.
 */
#include "Titles/Sablinor/Data/SymbolsSablinor.hpp"

#include "Titles/Data/SymbolSetBuilder.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

// Sizes both the reel geometry and the chest sheets, so a change here affects both.
constexpr int CELL_SIZE = 125;
constexpr SymbolSetBuilder::Cell CHEST{CELL_SIZE, CELL_SIZE};
constexpr SymbolSetBuilder::Cell PEARL{26, 23};
constexpr SymbolSetBuilder::Cell BUBBLES{100, 133};

void addChestPick(const SymbolSetBuilder& add, MediaGroup& bonusGame) {
    // Each number of games has a G and an R picture, for 10, 15, 20, 25 and 30. These are the
    // counts that SablinorBonusLogic awards, so a new count there needs a pair here.
    add.pictures(bonusGame, {
                                {"bannerBonusGame", "bonusmenu"},
                                {"okButton", "bonusokay"},
                                {"bonusGame10G", "bg0"},
                                {"bonusGame15G", "bg1"},
                                {"bonusGame20G", "bg2"},
                                {"bonusGame25G", "bg3"},
                                {"bonusGame30G", "bg4"},
                                {"bonusGame10R", "bg00"},
                                {"bonusGame15R", "bg11"},
                                {"bonusGame20R", "bg22"},
                                {"bonusGame25R", "bg33"},
                                {"bonusGame30R", "bg44"},
                                {"wonFeatureGames", "wonFeatureGames"},
                                {"perl", "perl"},
                            });
    add.sounds(bonusGame, {{"winChestOpen", "opening"}});
    // Loops until it is stopped, unlike the opening chest and the pearls, which run once.
    add.animation(bonusGame, "winAnimation", {"anichest", 13, 1000, SymbolSetBuilder::ENDLESS}, CHEST,
                  "loop3");
    // The first half of each of these sheets opens, the second half closes.
    add.animation(bonusGame, "winAnimationOpenChest", {"anichestopen", 10, 1000, 1}, CHEST, "wand");
    // The five pearl sheets share one cell size, so a sheet with other frame measures needs a Cell
    // of its own.
    add.animation(bonusGame, "winAnimationPearlGold", {"anipearlgold", 9, 1000, 1}, PEARL);
    add.animation(bonusGame, "winAnimationPearlGreen", {"anipearlgreen", 9, 1000, 1}, PEARL);
    add.animation(bonusGame, "winAnimationPearlPink", {"anipearlpink", 9, 1000, 1}, PEARL);
    add.animation(bonusGame, "winAnimationPearlBlue", {"anipearlblue", 9, 1000, 1}, PEARL);
    add.animation(bonusGame, "winAnimationPearlBlack", {"anipearlblack", 9, 1000, 1}, PEARL);
}

void addFeatureGames(SymbolSetBuilder& add, MediaGroup& featureGame) {
    add.featureSpinSounds(
        {"reelstart_fs_1", "reelstart_fs_2", "reelstart_fs_3", "reelstart_fs_4", "reelstart_fs_5"});
    add.pictures(featureGame, {{"featureBanner", "fsmain"}});
    add.pictureWithSound(featureGame, {"totalWin", "totalwin"}, "totalwin");
    add.sounds(featureGame, {{"audioCashOut", "fs_count"}});
}

}  // namespace

SymbolsSablinor::SymbolsSablinor() {
    SymbolSetBuilder add(*this, "Sablinor", ContentDir::Documents,
                         fiveReels(197, CELL_SIZE, {51, 190, 330, 470, 610}, 130));
    // The six royals share one winning sound, while the other symbols have their own. Scatter and
    // Wild mark the two symbols of a special kind, and the names are the ones that the paytable
    // uses for its rows.
    add.symbols({
        {"ace", "symace", {"aniace", 10, 750, 2}, "royals"},
        {"nine", "symnine", {"aninine", 10, 750, 2}, "royals"},
        {"ten", "symten", {"aniten", 10, 750, 2}, "royals"},
        {"jack", "symjack", {"anijack", 10, 750, 2}, "royals"},
        {"queen", "symqueen", {"aniqueen", 10, 750, 2}, "royals"},
        {"king", "symking", {"aniking", 10, 750, 2}, "royals"},
        {"shell", "symshell", {"anishell", 10, 750, 2}, "winshell"},
        {"star", "symstar", {"anistar", 10, 750, 2}, "winstar"},
        {"scatter", "symscatter", {"aniscatter", 12, 1000, 2}, "winscatter", Scatter},
        {"fish", "symfish", {"anifish", 12, 1000, 2}, "winfish"},
        {"anchor", "symanchor", {"anianchor", 12, 1000, 2}, "winanchor"},
        {"shark", "symshark", {"anishark", 12, 1000, 3}, "winshark", Wild},
        {"horse", "symhorse", {"anihorse", 12, 1000, 2}, "winhorse"},
    });
    add.standardFillers();
    add.sounds(gameAudio, {
                              {"welcome", "welcome"},
                              {"reelStopScatter", "reelstopscatter"},
                              {"reelStopWild", "reelstopswild"},
                          });
    add.lobbyTile();
    add.pages({});
    // Endless, so that the bubbles still play through the random waits between two moves in
    // Sablinor.
    add.animation(gameGraphics, "bubbles", {"anibubbles", 24, 1500, SymbolSetBuilder::ENDLESS}, BUBBLES);
    addChestPick(add, bonusGame);
    addFeatureGames(add, featureGame);
}

}  // namespace quenzy
