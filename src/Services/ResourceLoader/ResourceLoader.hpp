#pragma once

#include "Services/ResourceLoader/ContentDigests.hpp"
#include "Services/ResourceLoader/ContentDownload.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Services/ResourceLoader/DownloadWindow.hpp"
#include "Services/Util/FileCheck.hpp"

namespace quenzy {

/// Sees to it that a title's pictures and sounds are in the documents folder, whole and unchanged,
/// before the title is built. What is missing or damaged is fetched from the game server.
class ResourceLoader {
public:
    explicit ResourceLoader(const GameCoreFiles& gameCoreRes) : gameCoreRes_(gameCoreRes) {}

    /// Answers with exactly one event, `LoadingComplete` or `SetActiveSplashScreen`. If every file is
    /// in order, it does so before it returns.
    void verifyContent(const std::string& folder, const std::vector<ContentFile>& files);
    void verifyContent(const std::string& folder, ContentManifest manifest);
    /// Starts reading the files on a thread of their own, so that their verification, if it comes soon,
    /// reads only those that have been written since.
    void checkAhead(const std::vector<ContentFile>& files);
    /// How many files the verifications so far have had to read themselves, the worker not having read
    /// them as they are now.
    std::size_t filesReadOnTheSpot() const { return digests_.readOnTheSpot(); }

    /// For a file in the documents folder.
    static FileCheck checkFileHash(const std::string& file, std::string_view sha1);
    /// Holds the digest of the title's downloaded tile, or "failed".
    static FileRef markerOf(std::string_view folder);

private:
    void checkNetworkConnection();
    void askUserPermission();
    void noNetwork();

    void startDownload();
    void downloadComplete();
    void downloadFailed(const std::string& text);
    void finishAfter(Millis linger, std::function<void()> outcome);

    void writeIniFile(std::string_view content) const;
    void abort();
    void destroy();

    const GameCoreFiles& gameCoreRes_;
    std::string game_;
    /// Only the files that are still to be fetched.
    ContentManifest missing_;
    /// Whether some of the title's files were there already.
    bool packageCorrupt_ = false;
    ContentDigests digests_;
    std::optional<DownloadWindow> window_;
    std::optional<ContentDownload> download_;
    Scope scope_;
};

}  // namespace quenzy
