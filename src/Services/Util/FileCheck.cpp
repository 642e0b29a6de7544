/*
 * Reads a file whole and compares its SHA-1 digest with the expected one; each way to fail has a
 * message of its own.
 */
#include "Services/Util/FileCheck.hpp"

#include "Platform/System/Digest.hpp"
#include "Platform/System/Files.hpp"

namespace quenzy {

FileCheck checkFile(const FileRef& file, std::string_view expectedSha1) {
    if (!Files::isPlainName(file.name)) {
        return {.message = "path is null " + file.name};
    }
    const Files& files = Files::getInstance();
    const std::optional<std::string> content = files.read(file);
    // An empty file fails before any digest is taken, whatever was expected.
    if (!content || content->empty()) {
        return {.message = (content ? "file empty " : "file handle is null ") + files.pathOf(file).string()};
    }
    return compareDigest(file.name, sha1(*content), expectedSha1);
}

FileCheck compareDigest(const std::string& name, std::string sha1, std::string_view expectedSha1) {
    // The comparison is exact, so hex digits in another letter case do not match.
    const bool ok = sha1 == expectedSha1;
    return {ok, ok ? "success" : "hasherr on " + name, std::move(sha1)};
}

}  // namespace quenzy
