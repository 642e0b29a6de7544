#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/System/FileRef.hpp"

namespace quenzy {

/// What a promotion does when it is run, and what it says on the way.
struct PromotionInfo {
    using Text = std::optional<std::string>;

    Text url;
    Text storeId;
    std::vector<std::string> androidStores;
    Text storeTitle;
    Text storeMessage;
    Text urlOpenFailureTitle;
    Text urlOpenFailureMessage;
    Text messageTitle;
    Text message;
    Text runConfirmationTitle;
    Text runConfirmationMessage;
};

struct Promotion {
    enum class Kind { GameListPromotion, MainScreenPromotion };

    void run() const;

    Kind kind;
    PromotionInfo info;
    /// The tile of a game-list promotion, checked and known to decode.
    std::optional<FileRef> picture;
};

}  // namespace quenzy
