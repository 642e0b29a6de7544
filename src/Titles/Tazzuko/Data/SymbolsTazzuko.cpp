/*
 * Fills a symbol set with the reel symbols, pictures, animations and sounds of the game. The
 * constructor makes one SymbolSetBuilder that writes into the set under construction, then passes
 * it to two helpers, one for the bonus game's media and one for the feature games'. Other code
 * finds the entries by their string keys or by a symbol's place in the list, so keys and order
 * must stay in step with that code.
 */
#include "Titles/Tazzuko/Data/SymbolsTazzuko.hpp"

#include "Titles/Data/SymbolSetBuilder.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

constexpr SymbolSetBuilder::Cell MOUSE{210, 127};

// The bonus screen asks for its background picture and its music with the one key backBonusGame,
// and likewise for the mouse's sprite and running sound with mouseAnimation.
void addMousePick(const SymbolSetBuilder& add, MediaGroup& bonusGame) {
    add.pictureWithSound(bonusGame, {"backBonusGame", "backbonus"}, "bonusbackground");
    add.animation(bonusGame, "mouseAnimation", {"animousrun", 4, 200, SymbolSetBuilder::ENDLESS}, MOUSE,
                  "bonustazzuko");
    // The keys mouse1 to mouse3 are put together at run time from the number of finds, so a search
    // for the full key does not show their use.
    add.pictures(bonusGame, {
                                {"wonFeatureGames", "wonFeatureGames"},
                                {"respin", "respin"},
                                {"missCactus", "misscactus"},
                                {"missCorn", "misscorn"},
                                {"missMaracas", "missmaracas"},
                                {"missPaprika", "misspaprika"},
                                {"missSun", "misssun"},
                                {"cheeseBonusGame", "cheese"},
                                {"mouse1", "mouse1"},
                                {"mouse2", "mouse2"},
                                {"mouse3", "mouse3"},
                                {"bonusWinCactus", "bonuswincactus"},
                            });
    add.sounds(bonusGame, {
                              {"audioBonusStart", "bonus"},
                              {"audioShowMiss", "opening"},
                              {"audioShowBonusWin", "bonus"},
                              {"audioBonusCactus", "bonuscactus"},
                              {"audioBonusCorn", "bonuscorn"},
                              {"audioBonusMaracas", "bonusmaracas"},
                              {"audioBonusPaprika", "bonuspaprika"},
                              {"audioBonusSun", "bonussun"},
                          });
}

void addFeatureGames(SymbolSetBuilder& add, MediaGroup& featureGame) {
    add.featureSpinSounds(
        {"reelstart_fs_1", "reelstart_fs_2", "reelstart_fs_3", "reelstart_fs_4", "reelstart_fs_5"});
    add.pictures(featureGame, {{"featureBanner", "fsback"}});
    add.pictureWithSound(featureGame, {"totalWin", "totalwin"}, "totalwin");
    add.sounds(featureGame, {{"audioCashOut", "takeWinFG"}});
}

}  // namespace

SymbolsTazzuko::SymbolsTazzuko() {
    SymbolSetBuilder add(*this, "Tazzuko", ContentDir::Documents,
                         fiveReels(170, 134, {51, 191, 331, 470, 611}, 100));
    // The order counts: the mouse pick names its fruits by their place here, from 1. Cactus is the
    // eleventh row and is symbol 11 there, so a row put in before it would make the pick show the
    // wrong pictures. The paytable uses the names in the first column instead.
    add.symbols({
        {"ace", "symace", {"aniace1", 10, 950, 4}, "other"},
        {"nine", "symnine", {"aninine1", 10, 950, 4}, "other"},
        {"ten", "symten", {"aniten1", 10, 950, 4}, "other"},
        {"jack", "symjack", {"anijack1", 10, 950, 4}, "other"},
        {"queen", "symqueen", {"aniqueen1", 10, 950, 4}, "other"},
        {"king", "symking", {"aniking1", 10, 950, 4}, "other"},
        {"sun", "symsun", {"anisun1", 10, 950, 4}, "sun"},
        {"maracas", "symmaracas", {"animaracas1", 10, 950, 4}, "maracas"},
        {"scatter", "symscatter", {"aniscatter1", 10, 950, 4}, "scatter", Scatter},
        {"corn", "symcorn", {"anicorn1", 10, 950, 4}, "corn"},
        {"cactus", "symcactus", {"anicactus1", 10, 950, 4}, "cactus"},
        {"mouse", "symmouse", {"animouse1", 10, 950, 4}, "mouse", Wild},
        {"paprika", "sympaprika", {"anipaprika1", 10, 950, 4}, "paprika"},
    });
    add.standardFillers();
    add.sounds(gameAudio, {
                              {"welcome", "welcome_1"},
                              {"reelStopScatter", "reelstopscatter"},
                              {"reelStopWild", "reelstopwild"},
                          });
    add.lobbyTile();
    add.pages({.marker = "winframe"});
    // The groups passed here belong to the SymbolSet base, which is complete before this body
    // runs.
    addMousePick(add, bonusGame);
    addFeatureGames(add, featureGame);
}

}  // namespace quenzy
