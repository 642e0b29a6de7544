/*
 * Pairs each file that a title names with its digest from a baked list, which is read afresh on
 * every call. One file without an entry makes the whole manifest fail, so a list that cannot be
 * read ends in the same exception.
 */
#include "Services/ResourceLoader/ContentManifest.hpp"

#include <map>
#include <sstream>

#include <fmt/core.h>

#include "Platform/System/Files.hpp"

namespace quenzy {
namespace {

constexpr std::string_view DIGEST_LIST = "digests.sha1";

std::map<std::string, std::string> readDigests() {
    std::map<std::string, std::string> digests;
    std::istringstream lines(Files::getInstance().read(DIGEST_LIST).value_or(""));
    // Each entry is a digest and then a file name, parted by white space. A name listed twice
    // keeps the later digest.
    for (std::string digest, file; lines >> digest >> file;) {
        digests[file] = digest;
    }
    return digests;
}

}  // namespace

ContentManifest ContentManifest::of(std::span<const ContentFile> files) {
    const auto digests = readDigests();
    ContentManifest manifest;
    for (const ContentFile& file : files) {
        const auto digest = digests.find(file.name);
        if (digest == digests.end()) {
            throw std::runtime_error(fmt::format("{} has no digest for {}", DIGEST_LIST, file.name));
        }
        manifest.records.push_back({file.name, digest->second});
        if (file.isSplash) {
            manifest.splashHash = digest->second;
        }
    }
    return manifest;
}

}  // namespace quenzy
