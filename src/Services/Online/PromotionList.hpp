#pragma once

#include "Services/Online/Promotion.hpp"

namespace quenzy {

/// A promotion as the server lists it, before its picture has been checked.
struct ListedPromotion {
    Promotion promotion;
    std::string imageName;
    std::string sha1;
};

/// The game lists for `platform` in the server's "promotions.json"; absent if that does not decode.
/// An item without a picture, or whose picture's name is not a plain file name, is left out.
std::optional<std::vector<std::vector<ListedPromotion>>> parsePromotionList(std::string_view json,
                                                                            std::string_view platform);

}  // namespace quenzy
