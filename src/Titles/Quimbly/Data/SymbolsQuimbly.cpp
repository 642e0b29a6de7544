/*
 * Fills the symbol set while it is being constructed: a builder bound to the new object adds
 * symbols, fillers, sounds, tile and pages, and a helper then adds the media of the bonus show.
 * The names given here are the keys by which the paytable and QuimblyBonusGame refer to them, so a
 * key changed on one side must change on the other.
 */
#include "Titles/Quimbly/Data/SymbolsQuimbly.hpp"

#include <fmt/core.h>

#include "Titles/Data/SymbolSetBuilder.hpp"
#include "Titles/Data/Twins.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

void addBonusGame(const SymbolSetBuilder& add, SymbolSet& set) {
    const auto inBand = [&](std::string_view key, const SymbolSetBuilder::Animation& animation) {
        add.animation(set.bonusGame, key, animation, TWIN_BAND);
    };
    // QuimblyBonusGame plays the six kiss stages in this order and then repeats the sixth for each
    // further step. The second number over the first is about 222 in all six (1556 / 7 and 889 /
    // 4).
    inBand("animationKiss1", {"anikiss1", 7, 1556, 1});
    inBand("animationKiss2", {"anikiss2", 7, 1556, 1});
    inBand("animationKiss3", {"anikiss3", 7, 1556, 1});
    inBand("animationKiss4", {"anikiss4", 7, 1556, 1});
    inBand("animationKiss5", {"anikiss5", 4, 889, 1});
    inBand("animationKiss6", {"anikiss6", 4, 889, 1});
    inBand("animationSealLeft1", {"anisealleft1", 7, 1200, 1});
    inBand("animationSealLeft2", {"anisealleft2", 7, 1200, 1});
    inBand("animationSealLeft3", {"anisealleft3", 2, 340, 1});
    inBand("animationSealRight1", {"anisealright1", 7, 1200, 1});
    inBand("animationSealRight2", {"anisealright2", 7, 1200, 1});
    inBand("animationSealRight3", {"anisealright3", 2, 340, 1});
    add.pictures(set.bonusGame, {{"heart", "popup_multiplier"}});
    // Step 2 gives the key kissMulti_02 and the file kiss_x02; the padding to two digits leaves
    // step 10 as kissMulti_10. Step 1 gets no sound.
    for (int step = 2; step <= TWIN_TOP_MULTIPLIER; ++step) {
        add.sounds(set.gameAudio, {{fmt::format("kissMulti_{:02}", step), fmt::format("kiss_x{:02}", step)}});
    }
}

}  // namespace

SymbolsQuimbly::SymbolsQuimbly() {
    SymbolSetBuilder add(*this, "Quimbly", ContentDir::Documents, twinGeometry());
    // Jack, king, queen and ten share the sound royals, and the two seal halves share winseal. The
    // halves are still separate symbols, so that LeftHalf and RightHalf can tell them apart.
    add.symbols({
        {"penguin", "sympenguin", {"anipenguin", 32, 4000, 1}, "winpenguin"},
        {"scatter", "symscatter", {"aniball", 10, 1000, 4}, "winball", Scatter},
        {"bucket", "symbucket", {"anibucket", 2, 800, 5}, "winbucket"},
        {"eskimo", "symeskimo", {"anieskimo", 27, 4000, 1}, "wineskimo"},
        {"igloo", "symigloo", {"aniigloo", 2, 800, 5}, "winigloo"},
        {"jack", "symjack", {"anijack", 2, 800, 5}, "royals"},
        {"kayak", "symkayak", {"anikayak", 2, 800, 5}, "winkayak"},
        {"king", "symking", {"aniking", 2, 800, 5}, "royals"},
        {"queen", "symqueen", {"aniqueen", 2, 800, 5}, "royals"},
        {"seall", "symseall", {"aniseall", 12, 1000, 4}, "winseal", LeftHalf},
        {"sealr", "symsealr", {"anisealr", 12, 1000, 4}, "winseal", RightHalf},
        {"sunset", "symsunset", {"anisunset", 20, 2000, 2}, "winsunset", Wild},
        {"ten", "symten", {"aniten", 2, 800, 5}, "royals"},
    });
    add.standardFillers();
    add.sounds(gameAudio, {
                              {"welcome", "welcome"},
                              {"reelStopScatter", "reelstopscatter"},
                              {"reelStopWild", "reelstopwild"},
                              {"kissLong", "sfxkiss"},
                              {"kissShort", "sfxkiss_short2"},
                              {"endSeal", "endseal"},
                              {"sealLeft", "sfxseall"},
                              {"sealRight", "sfxsealr"},
                          });
    add.lobbyTile();
    add.pages({.slot = "back_cut"});
    addBonusGame(add, *this);
}

}  // namespace quenzy
