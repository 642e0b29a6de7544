#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Net/Transport.hpp"
#include "Services/ResourceLoader/ContentManifest.hpp"
#include "Services/Util/FileCheck.hpp"

namespace quenzy {

/// Fetches a title's files one at a time, checks each, and asks again, on other ports if it seems
/// that something stands in the way. Destroying it gives up the request in flight.
class ContentDownload {
public:
    /// Exactly one of the last three is called, never from the constructor, and may destroy the download.
    struct Observer {
        std::function<void()> onFileVerified;
        std::function<void()> onComplete;
        /// With the text for the player.
        std::function<void(const std::string&)> onFailure;
        std::function<void()> onUnreachable;
    };

    ContentDownload(std::string folder, std::vector<ContentManifest::Record> records, Observer observer);

private:
    const ContentManifest::Record& current() const { return records_[index_]; }
    FileRef currentFile() const { return {current().file, Folder::Documents}; }
    std::string getConnectionUrl() const;

    void request();
    void moveOn();
    void takeTransportError(const std::string& error);
    void takeFile();
    void takeWrongFile(const std::string& digest, const std::string& message);

    void retryOrFail(const std::string& report, const std::string& text);
    void changePortOrFail(const std::string& report);
    void fail(const std::string& report, const std::string& text) const;
    bool evaluateHashForRecurring(const std::string& digest);

    std::string folder_;
    std::vector<ContentManifest::Record> records_;
    Observer observer_;
    std::size_t index_ = 0;
    int requestsForFile_ = 0;
    /// Those not yet given up on; the first is in use.
    std::vector<std::uint16_t> portList_;
    /// The last wrong digest, of whichever file.
    std::optional<std::string> oldHash_;
    Scope scope_;
};

}  // namespace quenzy
