/*
 * Turns the server's JSON into one list of promotions for each entry of the wanted platform.
 * parsePromotionList() picks the entries, readGameList() keeps the items with a usable picture
 * name and a digest, and readInfo() collects their texts. Faulty items are dropped singly; the
 * digest is passed on and not compared here.
 */
#include "Services/Online/PromotionList.hpp"

#include "Platform/System/Files.hpp"
#include "Services/Online/JsonFields.hpp"

namespace quenzy {
namespace {

constexpr std::size_t LONGEST_IMAGE_NAME = 200;

// The pointers lead into `array`, which must outlive them. Anything but an array gives an empty
// list, so callers need no test of their own.
std::vector<const Json*> elementsOf(const Json& array) {
    std::vector<const Json*> elements;
    for (std::size_t index = 0; array.is_array() && index < array.size(); ++index) {
        elements.push_back(&array[index]);
    }
    return elements;
}

PromotionInfo readInfo(const Json& item) {
    PromotionInfo info{.url = textField(item, "url"),
                       .storeId = textField(item, "store_id"),
                       .storeTitle = textField(item, "store_title"),
                       .storeMessage = textField(item, "store_message"),
                       .urlOpenFailureTitle = textField(item, "url_open_failure_title"),
                       .urlOpenFailureMessage = textField(item, "url_open_failure_message"),
                       .messageTitle = textField(item, "message_title"),
                       .message = textField(item, "message"),
                       .runConfirmationTitle = textField(item, "run_confirmation_title"),
                       .runConfirmationMessage = textField(item, "run_confirmation_message")};
    for (const Json* store : elementsOf(fieldOf(item, "android_stores"))) {
        if (store->is_string()) {
            info.androidStores.push_back(store->get<std::string>());
        }
    }
    return info;
}

std::vector<ListedPromotion> readGameList(const Json& gameList) {
    std::vector<ListedPromotion> listed;
    for (const Json* item : elementsOf(gameList)) {
        const auto name = textField(fieldOf(*item, "image"), "name", LONGEST_IMAGE_NAME);
        const auto sha1 = textField(fieldOf(*item, "image"), "sha1");
        // The name is checked before it becomes part of a cache file: "tile.png" is stored as
        // "glp_tile.png", while imageName keeps "tile.png".
        if (name && sha1 && Files::isPlainName(*name)) {
            const FileRef picture("glp_" + *name, Folder::Caches);
            listed.push_back({{Promotion::Kind::GameListPromotion, readInfo(*item), picture}, *name, *sha1});
        }
    }
    return listed;
}

}  // namespace

std::optional<std::vector<std::vector<ListedPromotion>>> parsePromotionList(std::string_view json,
                                                                            std::string_view platform) {
    const Json entries = decodeJson(json);
    // An object passes as well as an array, but then yields no lists; null, text and numbers give
    // an absent result.
    if (!entries.is_structured()) {
        return std::nullopt;
    }
    std::vector<std::vector<ListedPromotion>> lists;
    for (const Json* entry : elementsOf(entries)) {
        // An entry without a platform equals no text, not even an empty one. A match without a
        // game list still adds an empty list.
        if (textField(*entry, "platform") == platform) {
            lists.push_back(readGameList(fieldOf(*entry, "game_list")));
        }
    }
    return lists;
}

}  // namespace quenzy
