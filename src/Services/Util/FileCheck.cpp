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
    if (!content || content->empty()) {
        return {.message = (content ? "file empty " : "file handle is null ") + files.pathOf(file).string()};
    }
    const std::string digest = sha1(*content);
    const bool ok = digest == expectedSha1;
    return {ok, ok ? "success" : "hasherr on " + file.name, digest};
}

}  // namespace quenzy
