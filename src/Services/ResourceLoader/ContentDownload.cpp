/*
 * Downloads the records in order, with one request in flight at a time. Each reply leads either to
 * `takeTransportError` or to `takeFile`, and these ask again, change the port, move on to the next
 * file or end the download through the observer. The request count starts anew with each file, but
 * the ports given up stay given up for the rest of the download. A final observer call may destroy
 * the object, so nothing may use a member after it.
 */
#include "Services/ResourceLoader/ContentDownload.hpp"

#include <fmt/core.h>

#include "Platform/Net/Http.hpp"
#include "Platform/System/Files.hpp"
#include "Services/Globals.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

// Includes the first request and those made after a change of port.
constexpr int REQUESTS_PER_FILE = 17;
constexpr std::uint16_t SECOND_PORT = 1516;
constexpr std::uint16_t THIRD_PORT = 443;

constexpr const char* DISK_FULL = "No space left on your device.";
constexpr const char* TIMED_OUT = "Connection timeout. Please use WIFI.";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The status that an HTML error page begins its title with; absent if the file is no such page.
std::optional<std::string> checkForServerError(const FileRef& file) {
    constexpr std::string_view TITLE = "<title>";
    constexpr std::size_t STATUS_LENGTH = 3;
    const std::string page = Files::getInstance().read(file).value_or("");
    const std::size_t title = page.find(TITLE);
    // The page must be long enough to hold all three characters: "<title>404 Not Found" gives
    // "404", while a page that ends in "<title>40" gives nothing.
    if (title == std::string::npos || page.size() < title + TITLE.size() + STATUS_LENGTH) {
        return std::nullopt;
    }
    return page.substr(title + TITLE.size(), STATUS_LENGTH);
}

/// Calls a copy, since the observer may destroy the download that holds the original.
template <typename... Args>
void notify(const std::function<void(Args...)>& observer, std::type_identity_t<Args>... args) {
    std::function{observer}(args...);
}

}  // namespace

ContentDownload::ContentDownload(std::string folder, std::vector<ContentManifest::Record> records,
                                 Observer observer)
    : folder_(std::move(folder)),
      records_(std::move(records)),
      observer_(std::move(observer)),
      portList_{Globals::server().port, SECOND_PORT, THIRD_PORT} {
    // Asks for the first record without checking the file on disk, so the caller must pass at
    // least one record.
    request();
}

std::string ContentDownload::getConnectionUrl() const {
    return fmt::format("http://@{}:{}/quenzy/UVQ_{}/GameContent/", Globals::server().host, portList_.front(),
                       GLOBAL_APP_VERSION);
}

void ContentDownload::request() {
    ++requestsForFile_;
    const HttpRequest request{.url = fmt::format("{}{}/{}", getConnectionUrl(), folder_, current().file),
                              .headers = {{"Authorization", Globals::GLOBAL_UP()}},
                              .use = HttpUse::Content};
    Http::getInstance().download(request, currentFile(), scope_.bind([this](const HttpReply& reply) {
        reply.error ? takeTransportError(*reply.error) : takeFile();
    }));
}

void ContentDownload::moveOn() {
    requestsForFile_ = 0;
    // A file that is listed twice is in order by the time its second record comes up.
    while (++index_ < records_.size()) {
        // A file that is already right is passed over without a request, and without a call of
        // `onFileVerified`.
        if (!checkFile(currentFile(), current().hash).ok) {
            request();
            return;
        }
    }
    notify(observer_.onComplete);
}

void ContentDownload::takeTransportError(const std::string& error) {
    // The order matters: a full disk ends the download at once, as asking again cannot help, and
    // the limit is tested before a change of port, so that a refused connection cannot go past it.
    if (contains(error, "space left")) {
        fail(DISK_FULL, DISK_FULL);
    } else if (requestsForFile_ >= REQUESTS_PER_FILE) {
        NetworkUtils::sendErrorReport(error.empty() ? "unknown" : error);
        notify(observer_.onUnreachable);
    } else if (contains(error, "Could not connect")) {
        changePortOrFail(error + " Port Blocked?");
    } else {
        request();
    }
}

void ContentDownload::takeFile() {
    const FileCheck check = checkFile(currentFile(), current().hash);
    if (check.ok) {
        // Called directly and not through `notify`, as `moveOn` still needs the object: this
        // observer must not destroy the download.
        observer_.onFileVerified();
        moveOn();
    } else if (check.digest) {
        takeWrongFile(*check.digest, check.message);
    } else {
        retryOrFail("Could not calculate hash. " + check.message, TIMED_OUT);
    }
}

void ContentDownload::takeWrongFile(const std::string& digest, const std::string& message) {
    // Tested before the digests are compared, because a busy server may send the same error page
    // twice, and that would otherwise pass for a proxy and cost a port.
    if (const auto status = checkForServerError(currentFile())) {
        retryOrFail(fmt::format("http error {} on file {}", *status, current().file),
                    "Server Busy. Please try again later.");
    } else if (evaluateHashForRecurring(digest)) {
        changePortOrFail("Proxy connection could not be bypassed.");
    } else {
        retryOrFail("Download failed. Transmission error. " + message, TIMED_OUT);
    }
}

void ContentDownload::retryOrFail(const std::string& report, const std::string& text) {
    requestsForFile_ < REQUESTS_PER_FILE ? request() : fail(report, text);
}

void ContentDownload::changePortOrFail(const std::string& report) {
    // Starting from three ports, two changes lead to a new request and the third empties the list
    // and fails. `request` is not reached with an empty list, which `getConnectionUrl` relies on.
    portList_.erase(portList_.begin());
    portList_.empty() ? fail(report, "Blocked by provider. Please use WIFI.") : request();
}

void ContentDownload::fail(const std::string& report, const std::string& text) const {
    NetworkUtils::sendErrorReport(report);
    notify(observer_.onFailure, text);
}

bool ContentDownload::evaluateHashForRecurring(const std::string& digest) {
    const bool isRepeated = oldHash_ == digest;
    // Forgotten after a match, so that the next port gets two tries of its own: the same wrong
    // digest four times in a row answers false, true, false, true.
    oldHash_ = isRepeated ? std::nullopt : std::optional(digest);
    return isRepeated;
}

}  // namespace quenzy
