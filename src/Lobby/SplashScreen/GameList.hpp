#pragma once

#include "Platform/Scene/Image.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Online/Promotion.hpp"
#include "Services/Util/ImageScroll.hpp"

namespace quenzy {

/// The lobby's scrolling column of tiles: the titles, and then the promotions that are ready.
class GameList {
public:
    struct TitleTile {
        std::string_view key;
        std::shared_ptr<Image> picture;
    };

    struct PromotionTile {
        Promotion promotion;
        std::shared_ptr<Image> picture;
    };

    GameList(Group& parent, const GameCoreFiles& gameCoreRes);

    /// Has the tiles of the next build decoded in the background.
    static void prefetchPictures(const GameCoreFiles& gameCoreRes);

    const std::vector<TitleTile>& titles() const { return titles_; }
    const std::vector<PromotionTile>& promotions() const { return promotions_; }

private:
    std::vector<std::shared_ptr<Node>> pictures() const;

    std::vector<TitleTile> titles_;
    std::vector<PromotionTile> promotions_;
    ImageScroll imageScroll_;
};

}  // namespace quenzy
