/*
 * Plays one title on its own, with the first spins forced. checkSpins tests the stops against the
 * rules of the title beforehand; the constructor does not repeat that. It queues the stops,
 * listens for the signal to leave and then loads the title.
 */
#include "Preview/TitlePreview.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Runtime.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy {
namespace {

/// The build puts it beside the resource folder.
std::filesystem::path contentFolder() {
    return Files::getInstance().pathOf(Folder::Resources).parent_path() / "content";
}

/// A forced spin may turn out to be a feature game, whose strips can be the longer ones.
int longestStrip(const ReelLogic& reels, int reel) {
    // With 30 regular and 40 feature stops, 35 passes this check. ForcedDraws::roll still refuses
    // it if the draw it meets ends at 30.
    return std::max(reels.regularReels().length(reel),
                    reels.hasFeatureReels() ? reels.featureReels().length(reel) : 0);
}

void checkSpin(const ReelLogic& reels, const std::vector<int>& stops) {
    const int numberOfReels = reels.regularReels().numberOfReels();
    if (lastNumber(stops) != numberOfReels) {
        throw std::invalid_argument(fmt::format("a spin takes {} stops", numberOfReels));
    }
    for (int reel = 1; reel <= numberOfReels; ++reel) {
        const int last = longestStrip(reels, reel);
        if (numbered(stops, reel) < 1 || numbered(stops, reel) > last) {
            throw std::invalid_argument(fmt::format("the stops of reel {} are 1 to {}", reel, last));
        }
    }
}

}  // namespace

void TitlePreview::checkSpins(const std::string& key, const Spins& spins) {
    const TitleRules rules = titleData(key).makeRules();
    for (const auto& stops : spins) {
        checkSpin(*rules.reelLogic, stops);
    }
}

TitlePreview::TitlePreview(const std::string& key, const Spins& spins)
    : director_(BuiltContent(contentFolder())) {
    for (const auto& stops : spins) {
        draws_.stops(stops);
    }
    // A request for the splash screen is taken as leaving the title, as there is no lobby to
    // return to.
    scope_.listen<SetActiveSplashScreen>([this] { leave(); });
    director_.load({key}, options_, gameCoreRes_);
}

void TitlePreview::leave() {
    director_.destroyMachine();
    // The machine may outlast the call to destroy it, so the app quits on the first frame that
    // finds it gone.
    scope_.everyFrame([this] {
        if (director_.machine() == nullptr) {
            Runtime::getInstance().quit();
        }
    });
}

}  // namespace quenzy
