#include "Lobby/SplashScreen/GameList.hpp"

#include "Platform/System/Console.hpp"
#include "Platform/System/Files.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/Online/PromotionsManager.hpp"
#include "Services/ResourceLoader/ResourceLoader.hpp"

namespace quenzy {
namespace {

/// Lets the last tile rise clear of the bar.
constexpr float BOTTOM_MARGIN = 60;

/// The tile that came with a title's download, if its marker vouches for it, or else the packaged one.
FileRef thumbnail(const std::string& folder, const FileRef& packaged) {
    const FileRef downloaded(folder + "_Splash_DL.png", Folder::Documents);
    const std::optional<std::string> marker = Files::getInstance().read(ResourceLoader::markerOf(folder));
    return marker && ResourceLoader::checkFileHash(downloaded.name, *marker).ok ? downloaded : packaged;
}

std::vector<GameList::TitleTile> titleTiles(const GameCoreFiles& gameCoreRes) {
    const auto tile = [](std::string_view key, const FileRef& file) {
        return GameList::TitleTile{key, std::make_shared<Image>(file)};
    };
    const auto& packaged = gameCoreRes.splashScreen;
    return {
        tile(TitleKey::TARNEKH, packaged.splashTarnekh),
        tile(TitleKey::OSTREVIN, thumbnail("Ostrevin", packaged.splashOstrevin)),
        tile(TitleKey::CHEZZARO, thumbnail("Chezzaro", packaged.splashChezzaro)),
        tile(TitleKey::VELMORRA, thumbnail("Velmorra", packaged.splashVelmorra)),
        tile(TitleKey::SABLINOR, thumbnail("Sablinor", packaged.splashSablinor)),
        tile(TitleKey::BRAVLET, thumbnail("Bravlet", packaged.splashBravlet)),
        tile(TitleKey::QUIMBLY, thumbnail("Quimbly", packaged.splashQuimbly)),
    };
}

std::vector<GameList::PromotionTile> promotionTiles() {
    std::vector<GameList::PromotionTile> tiles;
    for (const Promotion& promotion : PromotionsManager::getInstance().getReadyPromotions()) {
        // The caches folder may be emptied at any time, and the lobby must come back all the same.
        if (promotion.kind != Promotion::Kind::GameListPromotion || !promotion.picture ||
            !Files::getInstance().exists(*promotion.picture)) {
            continue;
        }
        try {
            tiles.push_back({promotion, std::make_shared<Image>(*promotion.picture)});
        } catch (const std::runtime_error& damaged) {
            // A header that promised a picture is no proof of the rest of the file.
            printLine("Leaving out a promotion: {}", damaged.what());
        }
    }
    return tiles;
}

}  // namespace

GameList::GameList(Group& parent, const GameCoreFiles& gameCoreRes)
    : titles_(titleTiles(gameCoreRes)),
      promotions_(promotionTiles()),
      imageScroll_(pictures(), BOTTOM_MARGIN) {
    parent.add(imageScroll_.getDG());
}

std::vector<std::shared_ptr<Node>> GameList::pictures() const {
    std::vector<std::shared_ptr<Node>> all;
    std::ranges::transform(titles_, std::back_inserter(all), &TitleTile::picture);
    std::ranges::transform(promotions_, std::back_inserter(all), &PromotionTile::picture);
    return all;
}

}  // namespace quenzy
