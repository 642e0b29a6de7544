#include "Lobby/SplashScreen/GameList.hpp"

#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/Files.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/Online/PromotionsManager.hpp"
#include "Services/ResourceLoader/ResourceLoader.hpp"

namespace quenzy {
namespace {

/// Lets the last tile rise clear of the bar.
constexpr float BOTTOM_MARGIN = 60;

FileRef downloadedTile(const std::string& folder) {
    return {folder + "_Splash_DL.png", Folder::Documents};
}

/// Whether the title's marker vouches for the tile that came with its download.
bool checkGameIniFile(const std::string& folder) {
    const std::optional<std::string> marker = Files::getInstance().read(ResourceLoader::markerOf(folder));
    return marker && ResourceLoader::checkFileHash(downloadedTile(folder).name, *marker).ok;
}

/// The tile that came with a title's download, if its marker vouches for it, or else the packaged one.
FileRef thumbnail(const std::string& folder, const FileRef& packaged) {
    return checkGameIniFile(folder) ? downloadedTile(folder) : packaged;
}

/// The title tiles' keys and pictures, in list order.
std::vector<std::pair<std::string_view, FileRef>> titlePictures(const GameCoreFiles& gameCoreRes) {
    const auto& packaged = gameCoreRes.splashScreen;
    return {
        {TitleKey::TARNEKH, packaged.splashTarnekh},
        {TitleKey::OSTREVIN, thumbnail("Ostrevin", packaged.splashOstrevin)},
        {TitleKey::CHEZZARO, thumbnail("Chezzaro", packaged.splashChezzaro)},
        {TitleKey::VELMORRA, thumbnail("Velmorra", packaged.splashVelmorra)},
        {TitleKey::SABLINOR, thumbnail("Sablinor", packaged.splashSablinor)},
        {TitleKey::BRAVLET, thumbnail("Bravlet", packaged.splashBravlet)},
        {TitleKey::QUIMBLY, thumbnail("Quimbly", packaged.splashQuimbly)},
    };
}

std::vector<GameList::TitleTile> titleTiles(const GameCoreFiles& gameCoreRes) {
    std::vector<GameList::TitleTile> tiles;
    for (const auto& [key, file] : titlePictures(gameCoreRes)) {
        tiles.push_back({key, std::make_shared<Image>(file)});
    }
    return tiles;
}

/// The game list's promotions, with pictures that are there.
std::vector<Promotion> shownPromotions() {
    std::vector<Promotion> shown;
    for (const Promotion& promotion : PromotionsManager::getInstance().getReadyPromotions()) {
        // The caches folder may be emptied at any time, and the lobby must come back all the same.
        if (promotion.kind == Promotion::Kind::GameListPromotion && promotion.picture &&
            Files::getInstance().exists(*promotion.picture)) {
            shown.push_back(promotion);
        }
    }
    return shown;
}

std::vector<GameList::PromotionTile> promotionTiles() {
    std::vector<GameList::PromotionTile> tiles;
    for (const Promotion& promotion : shownPromotions()) {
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

void GameList::prefetchPictures(const GameCoreFiles& gameCoreRes) {
    Textures& textures = Textures::getInstance();
    for (const auto& [key, file] : titlePictures(gameCoreRes)) {
        textures.prefetch(file);
    }
    for (const Promotion& promotion : shownPromotions()) {
        textures.prefetch(*promotion.picture);
    }
}

std::vector<std::shared_ptr<Node>> GameList::pictures() const {
    std::vector<std::shared_ptr<Node>> all;
    std::ranges::transform(titles_, std::back_inserter(all), &TitleTile::picture);
    std::ranges::transform(promotions_, std::back_inserter(all), &PromotionTile::picture);
    return all;
}

}  // namespace quenzy
