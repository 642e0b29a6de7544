/*
 * Loads the sounds of the panel, the reels and the gamble while the catalogue is built, each list
 * going through one helper. The splash background, the mystery win and the two effect sounds are
 * not loaded here.
 */
#include "Services/GameCoreRes.hpp"

#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

void preload(const std::vector<GameCoreFiles::File>& sounds) {
    for (const GameCoreFiles::File& sound : sounds) {
        AudioManager::loadSound(sound);
    }
}

}  // namespace

GameCoreRes::GameCoreRes() {
    const auto& panel = audioPathGameUi;
    const auto& gamble = audioPathDoubleUp;
    preload(panel.winlines);
    preload(panel.reelStart);
    preload(panel.reelStart_new);
    preload({gamble.slide, gamble.win, gamble.lost, gamble.ambient});
    preload({panel.cashOut, panel.buttonClick, panel.ringRing, panel.reelStop, panel.reelStopOld,
             panel.scatterBurnDown, panel.linebet});
}

}  // namespace quenzy
