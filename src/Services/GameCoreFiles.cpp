#include "Services/GameCoreFiles.hpp"

#include <set>
#include <stdexcept>

#include <fmt/core.h>

namespace quenzy {

using File = GameCoreFiles::File;

File GameCoreFiles::picture(std::string_view folder, std::string_view name) {
    return fmt::format("{}_Media_GFX_{}.png", folder, name);
}

File GameCoreFiles::sound(std::string_view folder, std::string_view name) {
    return fmt::format("{}_Media_Audio_{}.mp3", folder, name);
}

std::vector<File> GameCoreFiles::numberedSounds(std::string_view stem, int count) {
    std::vector<File> files;
    for (int number = 1; number <= count; ++number) {
        files.push_back(sound("GameCore", fmt::format("{}{}", stem, number)));
    }
    return files;
}

File GameCoreFiles::multiMap(int multiplier) {
    if (multiplier < MIN_MULTIPLIER || multiplier > MAX_MULTIPLIER) {
        throw std::out_of_range(fmt::format("no overlay for the multiplier {}", multiplier));
    }
    return picture("GameCore", fmt::format("winx{}", multiplier));
}

std::vector<File> GameCoreFiles::allPictures() const {
    std::set<File> files;
    files.insert({ui.buttonSpin, ui.buttonWin, ui.buttonBet, ui.buttonLinebet, ui.buttonCredit, ui.coinmeter,
                  ui.slider, ui.winlinemeter, ui.buttonDoubleUp, ui.buttonCollect, ui.maskAutoPlay,
                  ui.buttonGears, ui.rod, ui.buttonExitApp, ui.buttonMaxBet, ui.autoplayPrompt, ui.rankBadge,
                  ui.bar});
    files.insert({resourceLoader.downloadWindow, resourceLoader.buttonCancel, resourceLoader.p1,
                  resourceLoader.p2, resourceLoader.p3, resourceLoader.p4, resourceLoader.p5,
                  resourceLoader.p6, resourceLoader.p7, resourceLoader.p8, resourceLoader.p9});
    files.insert({doubleUp.back, doubleUp.backCard, doubleUp.diamondsAce, doubleUp.heartsAce,
                  doubleUp.spadesAce, doubleUp.clubsAce, doubleUp.black, doubleUp.red, doubleUp.buttonNextWin,
                  doubleUp.buttonTakeHalf, doubleUp.buttonTakeAll, doubleUp.symSpadesAce,
                  doubleUp.symHeartsAce, doubleUp.symDiamondsAce, doubleUp.symClubsAce, doubleUp.glowBlack,
                  doubleUp.glowRed});
    files.insert({splashScreen.background, splashScreen.buttonLocate, splashScreen.buttonOptions,
                  splashScreen.buttonAbout, splashScreen.buttonTournament, splashScreen.buttonBuyCredits,
                  splashScreen.buttonCollectGreen, splashScreen.buttonCollectRed, splashScreen.fadePatch,
                  splashScreen.splashTarnekh, splashScreen.splashBravlet, splashScreen.splashChezzaro,
                  splashScreen.splashQuimbly, splashScreen.splashSablinor, splashScreen.splashVelmorra,
                  splashScreen.splashOstrevin, splashScreen.splashTazzuko});
    files.insert({helpScreen.buttonLeft, helpScreen.buttonRight, helpScreen.orvaltlogo, helpScreen.s1,
                  helpScreen.s2, helpScreen.s3, helpScreen.s4, helpScreen.s5, helpScreen.s6});
    files.insert({infoScreen.logoCrate, infoScreen.orvaltlogo, infoScreen.buttonHelp,
                  infoScreen.buttonContactUs, infoScreen.buttonEULA, infoScreen.buttonRedeemVoucher});
    files.insert({geoLocate.background, geoLocate.buttonOpenInMaps});
    files.insert({options.buttonRed, options.buttonGreen, options.orvaltlogo});
    files.insert({purchase.frameBuySpins, purchase.mask, purchase.coin, purchase.coinSprite.image});
    files.insert({mysteryReveal.backdrop, mysteryReveal.highlight, mysteryReveal.stamp});
    files.insert({loadScreen.pyramid, loadScreen.logo, loadScreen.secondLogo});
    files.insert({particles.rocket, particles.stars, particles.explosion, particles.coin, particles.darkSmoke,
                  particles.lightSmoke, particles.fireballMedium, particles.fireballBright,
                  particles.sparkWithTrail, particles.flare, particles.fire, particles.redSpark,
                  particles.electricSpark});
    for (int multiplier = MIN_MULTIPLIER; multiplier <= MAX_MULTIPLIER; ++multiplier) {
        files.insert(multiMap(multiplier));
    }
    return {files.begin(), files.end()};
}

std::vector<File> GameCoreFiles::allSounds() const {
    const auto& panel = audioPathGameUi;
    const auto& gamble = audioPathDoubleUp;
    std::vector<File> files{
        panel.cashOut,        panel.buttonClick,     panel.ringRing, panel.reelStop,
        panel.reelStopOld,    panel.scatterBurnDown, panel.linebet,  panel.splashScreenAmbientSound,
        audioPath.mysteryWin, gamble.slide,          gamble.win,     gamble.lost,
        gamble.ambient};
    files.insert(files.end(), {audioPathEffects.firework, audioPathEffects.coins});
    for (const auto* series : {&panel.winlines, &panel.reelStart, &panel.reelStart_new}) {
        files.insert(files.end(), series->begin(), series->end());
    }
    return files;
}

}  // namespace quenzy
