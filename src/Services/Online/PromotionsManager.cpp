/*
 * Fetches the server's promotion list, readies the promotions whose pictures pass the checks, and
 * carries out a promotion when it is run. startUpdateData() parses the list, cuts it to the number
 * prepared and hands it to updatePromotionsForPlatform(). A picture reaches addReadyPromotion()
 * either straight from the cache or by way of download(), and in both cases only after
 * checkHash(). Running a promotion is separate: runPromotion() may ask first, act() opens the link
 * or shows the message, and offerStore() takes over when the link cannot be opened.
 */
#include "Services/Online/PromotionsManager.hpp"

#include <algorithm>
#include <filesystem>

#include "Platform/Billing/StorePage.hpp"
#include "Platform/Net/Http.hpp"
#include "Platform/Scene/PictureSize.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Globals.hpp"
#include "Services/Online/PromotionList.hpp"
#include "Services/Util/FileCheck.hpp"

namespace quenzy {
namespace {

constexpr int HTTP_OK = 200;
constexpr int YES_BUTTON = 1;
constexpr std::string_view LIST_FILE = "promotions.json";
/// The room beside the lobby's buttons, where the game list runs; a tile is three title tiles high
/// at the most.
constexpr Size LARGEST_PICTURE{512, 384};
/// However many promotions a list holds, the first of these are prepared and the rest left out, so
/// that the game list and the caches folder stay small.
constexpr std::size_t MOST_PROMOTIONS = 24;
/// Far more than a picture of the largest size takes, as PNG, JPEG or GIF.
constexpr std::size_t MOST_PICTURE_BYTES = 1'000'000;
/// What the cached pictures of all promotions may take together.
constexpr std::uintmax_t MOST_CACHED_BYTES = 8'000'000;
/// The cached pictures of promotions are named so.
constexpr std::string_view PICTURE_PREFIX = "glp_";

std::string promotionUrl(std::string_view file) {
    return Globals::server().appUrl(fmt::format("Promotions/{}", file));
}

/// The time in the query keeps caches on the way from answering. Nobody waits for promotions.
HttpRequest freshRequest(std::string_view file) {
    return {.url = fmt::format("{}?ts={}", promotionUrl(file), Device::getInstance().wallSeconds()),
            .use = HttpUse::Background};
}

/// The simulator stands in for the platform of the model that it simulates.
std::string ownPlatform() {
    const DeviceFacts& device = Device::getInstance().facts();
    if (!device.isSimulator) {
        return device.platformName;
    }
    // The match is exact: a simulated "iPad" gives "iPhone OS", and a model that is not in this
    // table gives "Android".
    constexpr std::array APPLE_MODELS{"iPhone", "iPad", "iPhone Simulator", "iPad Simulator"};
    return std::ranges::count(APPLE_MODELS, device.model) > 0 ? "iPhone OS" : "Android";
}

// The promotion must have a picture, since value() throws on an empty optional. A failed check
// without a digest prints nothing, as there is no hash to set against the expected one.
bool checkHash(const ListedPromotion& listed) {
    const FileRef& file = listed.promotion.picture.value();
    const FileCheck check = checkFile(file, listed.sha1);
    if (!check.ok && check.digest) {
        printLine("Hash check for {} failed: expected={}, is: {}", Files::getInstance().pathOf(file).string(),
                  listed.sha1, *check.digest);
    }
    return check.ok;
}

void showLaunchFailure(const PromotionInfo& info) {
    Dialogs::getInstance().showAlert({info.urlOpenFailureTitle.value_or("Launch Error"),
                                      info.urlOpenFailureMessage.value_or(
                                          "There was an error launching this promotion.\n\nWe are sorry :("),
                                      {"OK"}});
}

/// The promotions of all lists, in their order, as many as are prepared.
std::vector<ListedPromotion> firstOf(const std::vector<std::vector<ListedPromotion>>& lists) {
    std::vector<ListedPromotion> first;
    for (const std::vector<ListedPromotion>& list : lists) {
        for (const ListedPromotion& item : list) {
            // Tested before the push, so exactly 24 promotions pass without the message. Lists of
            // 20 and 10 give the whole first list and 4 of the second.
            if (first.size() == MOST_PROMOTIONS) {
                printLine("Leaving out the promotions past the first {}.", MOST_PROMOTIONS);
                return first;
            }
            first.push_back(item);
        }
    }
    return first;
}

/// Removes the cached pictures of promotions that `listed` does not hold.
void dropUnlisted(const std::vector<ListedPromotion>& listed) {
    Files& files = Files::getInstance();
    for (const std::string& name : files.list(Folder::Caches)) {
        const bool isListed = std::ranges::any_of(
            listed, [&](const ListedPromotion& item) { return item.promotion.picture->name == name; });
        // The prefix spares whatever else lies in the caches folder. With an empty list, every
        // file that has the prefix goes.
        if (name.starts_with(PICTURE_PREFIX) && !isListed) {
            files.remove({name, Folder::Caches});
        }
    }
}

}  // namespace

void Promotion::run() const {
    PromotionsManager::getInstance().runPromotion(info);
}

void PromotionsManager::startUpdateData() {
    Http::getInstance().send(freshRequest(LIST_FILE), scope_.bind([this](const HttpReply& reply) {
        // A failed fetch, like a list that does not parse, ends in a message and leaves the cached
        // pictures and the ready promotions as they are.
        if (reply.error || reply.status != HTTP_OK) {
            printLine("Could not fetch {}: Status={}", promotionUrl(LIST_FILE), reply.status);
        } else if (const auto lists = parsePromotionList(reply.body, ownPlatform())) {
            updatePromotionsForPlatform(firstOf(*lists));
        } else {
            printLine("Failed to parse promotions JSON.");
        }
    }));
}

// Built without a picture, so it is for run() and not for addReadyPromotion(), which needs one.
// Both confirmation texts are set, so running it asks first; after a yes the link is tried, and if
// that fails the store question follows, because storeId is set too.
Promotion PromotionsManager::createTournamentButtonPromotion() {
    return {
        Promotion::Kind::MainScreenPromotion,
        {.url = "orvaltfendrel://tournaments/",
         .storeId = "com.orvalt.vok.fendrel",
         .androidStores = {"google"},
         .storeTitle = "Orvalt Fendrel",
         .storeMessage =
             "Experience challenging slot tournaments with\nOrvalt Fendrel!\n\nDo you want to download now?",
         .urlOpenFailureTitle = "Cannot launch App Store",
         .urlOpenFailureMessage = "Sorry, we could not launch the App Store for you.\n\n"
                                  "Please search for \"Orvalt Fendrel\" and download the application.",
         .runConfirmationTitle = "Orvalt Fendrel",
         .runConfirmationMessage =
             "Tournaments are part of \"Orvalt Fendrel\".\nDo you want to start it now?"}};
}

void PromotionsManager::runPromotion(const PromotionInfo& info) {
    // It takes both texts to ask; with only one of them the promotion runs at once.
    if (info.runConfirmationTitle && info.runConfirmationMessage) {
        // The answer comes after this call has returned, so the closure holds its own copy of
        // info. The 0ms timer lets the alert's callback finish before act() runs, which may open
        // another alert.
        ask(*info.runConfirmationTitle, *info.runConfirmationMessage,
            [this, info] { scope_.after(0ms, [this, info] { act(info); }); });
    } else {
        act(info);
    }
}

void PromotionsManager::updatePromotionsForPlatform(const std::vector<ListedPromotion>& listed) {
    // The list has been cut by now, so pictures of promotions past the limit are dropped as well.
    // Cached pictures are readied within this loop and downloaded ones when their replies arrive,
    // so the ready list need not follow the server's order.
    dropUnlisted(listed);
    for (const ListedPromotion& item : listed) {
        if (checkHash(item)) {
            addReadyPromotion(item.promotion);
        } else {
            download(item);
        }
    }
}

void PromotionsManager::download(const ListedPromotion& listed) {
    const FileRef& file = listed.promotion.picture.value();
    HttpRequest request = freshRequest(listed.imageName);
    request.maxReplyBytes = MOST_PICTURE_BYTES;
    // The reply outlives the caller's list, so the closure copies both the promotion and the file
    // reference.
    Http::getInstance().download(request, file, scope_.bind([this, listed, file](const HttpReply& reply) {
        if (reply.error) {
            printLine("Failed downloading {}", listed.imageName);
        } else if (checkHash(listed)) {
            printLine("Downloaded {}", file.name);
            addReadyPromotion(listed.promotion);
        } else {
            printLine("Download of {} failed with hash error.", listed.imageName);
        }
    }));
}

void PromotionsManager::addReadyPromotion(const Promotion& promotion) {
    const FileRef& picture = promotion.picture.value();
    const std::filesystem::path path = Files::getInstance().pathOf(picture);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    // The single-picture limit is tested before the sum, so the sum stays small and cannot wrap.
    // With 7,600,000 bytes counted, a picture of 500,000 is left out and its file removed, while a
    // later one of 300,000 still fits.
    if (error || bytes > MOST_PICTURE_BYTES || cachedBytes_ + bytes > MOST_CACHED_BYTES) {
        printLine("Leaving out a promotion: {} would take the cached pictures past {} bytes.", picture.name,
                  MOST_CACHED_BYTES);
        Files::getInstance().remove(picture);
        return;
    }
    // The dimensions are checked before prefetch() is asked to decode anything. A picture of
    // exactly 512x384 passes. One refused here or below keeps its file, so the next update finds
    // the hash matching and does not download it again.
    const std::optional<Size> size = declaredPictureSize(path);
    if (!size || size->width < 1 || size->height < 1) {
        printLine("Leaving out a promotion: {} is no picture.", picture.name);
        return;
    }
    if (size->width > LARGEST_PICTURE.width || size->height > LARGEST_PICTURE.height) {
        printLine("Leaving out a promotion: {} is {}x{}, more than the lobby shows ({}x{}).", picture.name,
                  size->width, size->height, LARGEST_PICTURE.width, LARGEST_PICTURE.height);
        return;
    }
    // Decoded in the background, so that the lobby that shows it next finds it ready.
    Textures::getInstance().prefetch(picture);
    // Counted only once every check has passed, so that the total covers just the promotions in
    // the list.
    cachedBytes_ += bytes;
    promotions_.push_back(promotion);
}

void PromotionsManager::ask(const std::string& title, const std::string& question,
                            std::function<void()> onYes) {
    Dialogs::getInstance().showAlert({title, question, {"Yes", "No"}},
                                     scope_.bind([onYes = std::move(onYes)](std::optional<int> button) {
                                         // An empty button compares unequal to any number, so
                                         // onYes runs for the one answer only.
                                         if (button == YES_BUTTON) {
                                             onYes();
                                         }
                                     }));
}

void PromotionsManager::act(const PromotionInfo& info) {
    // A link takes precedence: when both are set, the message is not shown, even if the link
    // fails. With neither, nothing happens.
    if (info.url) {
        if (!Device::getInstance().openUrl(*info.url)) {
            offerStore(info);
        }
    } else if (info.message) {
        Dialogs::getInstance().showAlert({info.messageTitle.value_or("ORVALT"), *info.message, {"OK"}});
    }
}

void PromotionsManager::offerStore(const PromotionInfo& info) {
    if (!info.storeId) {
        showLaunchFailure(info);
        return;
    }
    // The closure copies info because the answer comes later. It may dereference storeId, as the
    // check above has returned if there is none.
    ask(info.storeTitle.value_or("Download?"), info.storeMessage.value_or("Download the app now?"), [info] {
        if (!showStorePage(*info.storeId, info.androidStores)) {
            showLaunchFailure(info);
        }
    });
}

}  // namespace quenzy
