/*
 * Registers the title's symbols, pictures, animations and sounds in the set under the names by
 * which other code asks for them. The constructor drives one SymbolSetBuilder over the set itself
 * and then lets a helper add what the bonus show needs. VelmorraBonusGame puts the same names
 * together from numbers, so the number formats here and there must agree.
 */
#include "Titles/Velmorra/Data/SymbolsVelmorra.hpp"

#include <fmt/core.h>

#include "Titles/Data/SymbolSetBuilder.hpp"
#include "Titles/Data/Twins.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

constexpr int STAGES = 3;
constexpr SymbolSetBuilder::Cell WOLF{257, 289};

void addBonusGame(const SymbolSetBuilder& add, SymbolSet& set) {
    // Stage 2 registers animationVelmorra2 from anibonus2, and bonusWarewolf02 from anibonuswolf2:
    // of these names, only the wolf's key is padded to two digits.
    for (int stage = 1; stage <= STAGES; ++stage) {
        add.animation(set.bonusGame, fmt::format("animationVelmorra{}", stage),
                      {fmt::format("anibonus{}", stage), 7, 1556, 1}, TWIN_BAND);
        add.animation(set.bonusGame, fmt::format("bonusWarewolf{:02}", stage),
                      {fmt::format("anibonuswolf{}", stage), 8, 875, 1}, WOLF);
    }
    // Starts at 2 because the first howl shows no multiplier. Step 4 gives the picture multix4 and
    // the sound wolfMulti_04. VelmorraBonusGame asks for steps 2 to 10, so the upper bound has to
    // reach 10.
    for (int step = 2; step <= TWIN_TOP_MULTIPLIER; ++step) {
        add.pictures(set.bonusGame, {{fmt::format("multix{}", step), fmt::format("winprizex{}", step)}});
        add.sounds(set.gameAudio, {{fmt::format("wolfMulti_{:02}", step), fmt::format("wolf_x{:02}", step)}});
    }
    add.pictures(set.bonusGame, {{"popupMulti", "popup_multiplier"}});
    add.sounds(set.bonusGame, {{"opening", "opening"}});
}

}  // namespace

SymbolsVelmorra::SymbolsVelmorra() {
    // The SymbolSet base is already constructed when this body runs, so the builder can fill it
    // through *this.
    SymbolSetBuilder add(*this, "Velmorra", ContentDir::Documents, twinGeometry());
    // The moon is two symbols, one for each half. Apart from these halves and the warewolf, each
    // key here also names a symbol in the paytable, so a renamed key has to change there too.
    add.symbols({
        {"ghost", "symghost", {"anighost", 32, 4000, 1}, "winghost"},
        {"scatter", "symscatter", {"anipumpkin", 10, 2000, 2}, "winpumpkin", Scatter},
        {"tombstone", "symtombstone", {"anitombstone", 2, 800, 5}, "wintombstone"},
        {"cat", "symcat", {"anicat", 27, 4000, 1}, "wincat"},
        {"witch", "symwitch", {"aniwitch", 8, 2000, 2}, "winwitch"},
        {"jack", "symjack", {"anijack", 2, 800, 5}, "royals"},
        {"web", "symweb", {"aniweb", 2, 800, 5}, "winweb"},
        {"king", "symking", {"aniking", 2, 800, 5}, "royals"},
        {"queen", "symqueen", {"aniqueen", 2, 800, 5}, "royals"},
        {"moonl", "symmoonl", {"animoonl", 12, 1000, 4}, "winmoon", LeftHalf},
        {"moonr", "symmoonr", {"animoonr", 12, 1000, 4}, "winmoon", RightHalf},
        {"warewolf", "symwarewolf", {"aniwarewolf", 20, 2000, 2}, "winwarewolf", Wild},
        {"ten", "symten", {"aniten", 2, 800, 5}, "royals"},
    });
    add.fillers("ACEBDF", {"A", "AB", "DFC", "DAFD", "BFBDE"});
    // The left name is the one code looks up. VelmorraBonusGame asks for "sfxwolfes", spelled
    // differently from its right-hand partner, and for "wolf" and "endMoon".
    add.sounds(gameAudio, {
                              {"welcome", "welcome"},
                              {"reelStopScatter", "reelstopscatter"},
                              {"reelStopWild", "reelstopwild"},
                              {"sfxwolfes", "sfxwolves"},
                              {"wolf", "wolf"},
                              {"endMoon", "endmoon"},
                              {"multi", "sfxmulti"},
                              {"moonLeft", "sfxmoonl"},
                              {"moonRight", "sfxmoonr"},
                          });
    add.lobbyTile();
    add.pages({.slot = "back_cut"});
    addBonusGame(add, *this);
}

}  // namespace quenzy
