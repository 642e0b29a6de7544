/*
 * Maps a folder and a name to a path and does the app's file work there. The calls that take a
 * FileRef go through pathOf(), which refuses a bad name by throwing before the disk is touched,
 * even in calls that otherwise report failure by their result. The object holds nothing but the
 * three folder paths, so each call asks the disk afresh.
 */
#include "Platform/System/Files.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fmt/core.h>

namespace quenzy {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

// Call this straight after the failure, before another library call can overwrite errno.
std::error_code lastSystemError() {
    return {errno, std::generic_category()};
}

void createFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, fmt::format("cannot create the folder {}", folder.string()));
    }
}

std::error_code writeAll(const fs::path& path, std::string_view content) {
    const OpenFile file(std::fopen(path.c_str(), "wbe"));
    // Empty content skips fwrite, which would answer 0 for it as it does for a failure. The flush
    // brings out errors in bytes still buffered, since the result of the closing fclose is
    // dropped.
    const bool isWritten =
        file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0;
    // The result is built before `file` is closed, so closing cannot change the errno that is
    // reported.
    return isWritten ? std::error_code() : lastSystemError();
}

}  // namespace

Files::Files(FolderPaths paths) : paths_(std::move(paths)) {
    createFolder(paths_.documents);
    createFolder(paths_.caches);
}

bool Files::isPlainName(std::string_view name) {
    // The byte is unsigned so that the bytes of non-ASCII UTF-8 letters, 128 and up, do not count
    // as negative and thus as control characters.
    const auto isForbidden = [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

const fs::path& Files::pathOf(Folder folder) const {
    switch (folder) {
        case Folder::Documents: return paths_.documents;
        case Folder::Caches: return paths_.caches;
        case Folder::Resources: break;
    }
    return paths_.resources;
}

fs::path Files::pathOf(const FileRef& file) const {
    const fs::path name(file.name);
    // Each part is checked by itself, so "cards/ace.png" passes, while "../ace.png", "/ace.png"
    // (its root is a part) and "cards/" (its last part is empty) are refused.
    const auto isPlain = [](const fs::path& part) { return isPlainName(part.native()); };
    if (name.empty() || !std::all_of(name.begin(), name.end(), isPlain)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a name within its folder", file.name));
    }
    return pathOf(file.folder) / name;
}

bool Files::exists(const FileRef& file) const {
    std::error_code ignored;
    return fs::is_regular_file(pathOf(file), ignored);
}

std::optional<FileStamp> Files::stamp(const FileRef& file) const {
    const fs::path path = pathOf(file);
    std::error_code noSize;
    // A second error code is needed because a call that succeeds clears the one it is given, which
    // would hide a failure of the first.
    std::error_code noTime;
    const std::uintmax_t size = fs::file_size(path, noSize);
    const fs::file_time_type written = fs::last_write_time(path, noTime);
    return noSize || noTime ? std::nullopt : std::optional<FileStamp>({size, written});
}

std::optional<std::string> Files::read(const FileRef& file, std::uintmax_t limit) const {
    const fs::path path = pathOf(file);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // The size is compared with the limit before anything is opened or allocated. An empty file is
    // no failure: it reads as an empty string.
    const OpenFile stream(error || size > limit ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!stream) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, stream.get()) != size) {
        return std::nullopt;
    }
    return content;
}

void Files::write(const FileRef& file, std::string_view content) const {
    const fs::path path = pathOf(file);
    // The new content goes to a neighbour in the same folder first, and the rename then puts it in
    // place in one step. Until then the old file stays as it was.
    const fs::path partial = fs::path(path) += ".partial";
    std::error_code error = writeAll(partial, content);
    if (!error) {
        fs::rename(partial, path, error);
    }
    // Reached with a failed write or a failed rename; both leave the old file and drop the partial
    // one.
    if (error) {
        std::remove(partial.c_str());
        throw std::system_error(error, fmt::format("cannot write {}", file.name));
    }
}

std::error_code Files::remove(const FileRef& file) const {
    return std::remove(pathOf(file).c_str()) == 0 ? std::error_code() : lastSystemError();
}

std::vector<std::string> Files::list(Folder folder) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(folder))) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace quenzy
