/*
 * Registers the pictures, animations and sounds that the title looks up by key: the ten symbols
 * first, then the variants derived from them, the bonus cylinder and the feature games. Variant
 * keys are built from the symbol's own key by the same helpers that later look them up, so
 * registration and lookup cannot drift apart. The bonus screen and the feature banner read the
 * groups filled here.
 */
#include "Titles/Ostrevin/Data/SymbolsOstrevin.hpp"

#include <cctype>

#include "Titles/Data/SymbolSetBuilder.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

constexpr SymbolSetBuilder::Cell CYLINDER{92, 206};

// Takes a copy and changes its first letter, so the caller's key stays as it is. The word must not
// be empty, since front() needs a character.
std::string capitalised(std::string word) {
    word.front() = static_cast<char>(std::toupper(word.front()));
    return word;
}

// "mona" gives "symMonaG".
std::string greyKey(const SymbolEntry& symbol) {
    return "sym" + capitalised(symbol.key) + "G";
}

// "mona" gives "bonusMona", while the file registered under it is "bonusmona".
std::string largeKey(const SymbolEntry& symbol) {
    return "bonus" + capitalised(symbol.key);
}

void addSymbolVariants(const SymbolSetBuilder& add, SymbolSet& set) {
    for (const SymbolEntry& symbol : set.symbols) {
        // The scatter's files carry 0, as in "rsym0"; other symbols use their number, so mona's
        // grey file is "rsym9g".
        const int digit = symbol.scatter ? 0 : symbol.num;
        add.pictures(set.featureGame, {{greyKey(symbol), "rsym" + std::to_string(digit) + "g"}});
        // The scatter is never drawn as feature symbol, as first awards offer only 1 to 9, so it
        // needs no large picture.
        if (!symbol.scatter) {
            add.pictures(set.bonusGame, {{largeKey(symbol), "bonus" + symbol.key}});
        }
    }
}

void addCylinder(const SymbolSetBuilder& add, MediaGroup& bonusGame) {
    add.pictures(bonusGame, {{"zylinderBack", "bonusback"}, {"bonusFrame", "bonusframe"}});
    // The 36 cells must agree with CELLS in the bonus screen, which replaces the sequence and
    // duration before it turns the cylinder.
    add.animation(bonusGame, "zylinderSpin", {"anibonus", 36, 4000, 1}, CYLINDER);
    add.sounds(bonusGame, {{"bonusRotate", "bonus_rotate_1"}, {"bonusRotateStop", "bonus_show_1"}});
}

void addFeatureGames(SymbolSetBuilder& add, MediaGroup& featureGame) {
    add.featureSpinSounds(
        {"reelstart_fs_1_1", "reelstart_fs_2_1", "reelstart_fs_3_1", "reelstart_fs_4_1", "reelstart_fs_4_1"});
    add.pictures(featureGame, {{"featureFrame", "bonus_popup"}, {"featureBanner", "fsmain"}});
    add.pictureWithSound(featureGame, {"totalWin", "totalwin"}, "totalwin");
    add.sounds(featureGame, {
                                {"audioShowTenFeatureGames", "bonus"},
                                {"audioShowGraySymbols", "gray"},
                                {"audioShowWinImage", "bonusCount"},
                                {"audioCashOut", "bonus_takeWinFG_1"},
                            });
}

}  // namespace

SymbolsOstrevin::SymbolsOstrevin() {
    SymbolSetBuilder add(*this, "Ostrevin", ContentDir::Resources,
                         fiveReels(185, 128, {51, 190, 330, 470, 610}, 114));
    // The order counts: the bonus logic awards symbols 1 to 9, and the cylinder's stop cells
    // follow the same order, with the scatter last.
    add.symbols({
        {"ten", "rsym1", {"aniten", 12, 1000, 5}, "winten"},
        {"jack", "rsym2", {"anijack", 12, 1000, 5}, "winjack"},
        {"queen", "rsym3", {"aniqueen", 12, 1000, 5}, "winqueen"},
        {"king", "rsym4", {"aniking", 12, 1000, 5}, "winking"},
        {"ace", "rsym5", {"aniace", 12, 1000, 5}, "winace"},
        {"fly", "rsym6", {"anifly", 12, 1000, 5}, "winfly"},
        {"boat", "rsym7", {"aniboat", 12, 1000, 5}, "winboat"},
        {"circle", "rsym8", {"anicircle", 12, 1000, 5}, "wincircle"},
        {"mona", "rsym9", {"animona", 12, 1000, 5}, "winmona"},
        {"scatter", "rsym0", {"anizylinder", 12, 1000, 5}, "winmona", WildScatter},
    });
    add.standardFillers();
    add.sounds(gameAudio, {
                              {"welcome", "welcome"},
                              {"reelStopScatter", "reelstopscatter"},
                              {"reelStopWild", "reelstopscatter"},
                          });
    add.lobbyTile();
    add.pages({.background = "top", .marker = "winframe1"});
    // Has to follow the symbols call, because it walks the set's symbol list.
    addSymbolVariants(add, *this);
    addCylinder(add, bonusGame);
    addFeatureGames(add, featureGame);
}

const std::string& SymbolsOstrevin::greyPicture(const SymbolSet& set, const SymbolEntry& symbol) {
    return set.featureGame.image(greyKey(symbol));
}

const std::string& SymbolsOstrevin::largePicture(const SymbolSet& set, const SymbolEntry& symbol) {
    return set.bonusGame.image(largeKey(symbol));
}

}  // namespace quenzy
