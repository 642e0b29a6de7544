/*
 * Checks a title's files against their digests and fetches those that fail. Control runs from
 * `verifyContent` through the reachability test, and perhaps a question to the player, into a
 * download with its window, and ends in one of two events. The steps in between share `game_` and
 * `missing_`, and their delayed callbacks hang on one scope, so that `destroy` can cut a
 * verification off at whatever point it has reached.
 */
#include "Services/ResourceLoader/ResourceLoader.hpp"

#include "Platform/Net/Http.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Globals.hpp"
#include "Services/Online/UnreachableAlert.hpp"

namespace quenzy {
namespace {

constexpr int YES_BUTTON = 1;
constexpr Millis COMPLETION_LINGER = 2000ms;
constexpr Millis FAILURE_LINGER = 5000ms;
/// From the start of the window's fade-out to the event that ends the verification.
constexpr Millis OUTCOME_DELAY = 1200ms;

}  // namespace

void ResourceLoader::verifyContent(const std::string& folder, const std::vector<ContentFile>& files) {
    // The manifest is made before the other overload runs, so a file without a digest throws while
    // an earlier verification is still untouched.
    verifyContent(folder, ContentManifest::of(files));
}

void ResourceLoader::verifyContent(const std::string& folder, ContentManifest manifest) {
    // Drops a verification that is still under way, without an event of its own, before the title
    // and manifest that its callbacks use are replaced.
    destroy();
    game_ = folder;
    missing_ = std::move(manifest);
    // What the worker has not come to by now is read here.
    digests_.stop();
    const auto isValid = [this](const ContentManifest::Record& record) {
        return digests_.check(record.file, record.hash).ok;
    };
    // Valid records are removed, and having removed at least one marks the title as incomplete
    // rather than absent. Of ten files with three valid, seven stay and the flag is set; with none
    // valid it is false, and the question speaks of a first download.
    packageCorrupt_ = std::erase_if(missing_.records, isValid) > 0;
    digests_.forget();

    if (missing_.records.empty()) {
        dispatch(LoadingComplete{});
        // The tile's digest is held apart from the records, so it is still there after the valid
        // ones have been erased.
        writeIniFile(missing_.splashHash);
    } else {
        checkNetworkConnection();
    }
}

void ResourceLoader::checkAhead(const std::vector<ContentFile>& files) {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const ContentFile& file : files) {
        names.push_back(file.name);
    }
    digests_.readAhead(std::move(names));
}

FileCheck ResourceLoader::checkFileHash(const std::string& file, std::string_view sha1) {
    return checkFile({file, Folder::Documents}, sha1);
}

FileRef ResourceLoader::markerOf(std::string_view folder) {
    return {fmt::format("{}.ini", folder), Folder::Documents};
}

void ResourceLoader::checkNetworkConnection() {
    Http::getInstance().checkReachability(Globals::server().host,
                                          scope_.bind([this](const Reachability& route) {
                                              // Wi-Fi starts the download without asking; another
                                              // route may cost the player money, so it needs
                                              // consent first.
                                              if (!route.isReachable) {
                                                  noNetwork();
                                              } else if (route.isReachableViaWiFi) {
                                                  startDownload();
                                              } else {
                                                  askUserPermission();
                                              }
                                          }));
}

void ResourceLoader::askUserPermission() {
    const std::size_t count = missing_.records.size();
    const std::string question =
        packageCorrupt_ ? fmt::format(
                              "Your version of {} seems to be incomplete. Do you want to download the "
                              "remaining {} files now?",
                              game_, count)
                        : fmt::format("Do you want to download {} ({} Files with ~8MB) now?", game_, count);
    // Only "Yes" starts the download. "No" and an alert that closes without a button, which gives
    // an empty optional, both abort.
    Dialogs::getInstance().showAlert(
        {"Orvalt Quenzy",
         question + " This could cause additional cost depending on your phone plan.",
         {"Yes", "No"}},
        scope_.bind([this](std::optional<int> button) { button == YES_BUTTON ? startDownload() : abort(); }));
}

// Reached before a download as well as from a running one, so there may be no window yet. One that
// exists stays behind the alert until `abort` removes it. Unlike `downloadFailed`, this path
// writes no marker.
void ResourceLoader::noNetwork() {
    download_.reset();
    if (window_) {
        window_->freeze();
    }
    Dialogs::getInstance().showAlert(unreachableAlert(),
                                     scope_.bind([this](std::optional<int>) { abort(); }));
}

void ResourceLoader::startDownload() {
    // The window must exist before the download, whose observer uses it without a test.
    window_.emplace(gameCoreRes_, game_, missing_.records.size(),
                    [this] { downloadFailed("Download canceled."); });
    download_.emplace(
        game_, missing_.records,
        ContentDownload::Observer{.onFileVerified = [this] { window_->setChanged(); },
                                  .onComplete = [this] { downloadComplete(); },
                                  .onFailure = [this](const std::string& text) { downloadFailed(text); },
                                  .onUnreachable = [this] { noNetwork(); }});
}

void ResourceLoader::downloadComplete() {
    window_->showOutcome("Download complete.");
    writeIniFile(missing_.splashHash);
    dispatch(ContentDownloaded{});
    // `LoadingComplete` follows 2000 + 1200 ms after the outcome is shown, which leaves listeners
    // of `ContentDownloaded` that time to work.
    finishAfter(COMPLETION_LINGER, [] { dispatch(LoadingComplete{}); });
}

// The window's cancel control ends here too, so a cancelled download also leaves "failed" in the
// marker and shows its text for 5000 ms.
void ResourceLoader::downloadFailed(const std::string& text) {
    window_->freeze();
    window_->showOutcome(text);
    writeIniFile("failed");
    finishAfter(FAILURE_LINGER, [this] { abort(); });
}

void ResourceLoader::finishAfter(Millis linger, std::function<void()> outcome) {
    download_.reset();
    // The window normally goes when its 800 ms fade ends. The second reset, 1200 ms after the fade
    // began, does nothing to an empty optional but makes sure that the window is gone before the
    // outcome runs.
    scope_.after(linger, [this] { window_->fadeOut([this] { window_.reset(); }); })
        .wait(OUTCOME_DELAY)
        .then([this] { window_.reset(); })
        .then(std::move(outcome));
}

void ResourceLoader::writeIniFile(std::string_view content) const {
    try {
        Files::getInstance().write(markerOf(game_), content);
    } catch (const std::system_error& error) {
        // The marker only picks the lobby's tile, and a full disk is one of the failures that it records.
        printLine("{}", error.what());
    }
}

void ResourceLoader::abort() {
    // Clearing up comes first, so that no window, download or timer is left when the event goes
    // out.
    destroy();
    dispatch(SetActiveSplashScreen{});
}

void ResourceLoader::destroy() {
    scope_.cancelAll();
    download_.reset();
    window_.reset();
}

}  // namespace quenzy
