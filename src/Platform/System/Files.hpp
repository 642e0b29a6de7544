#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "Platform/Core/Singleton.hpp"
#include "Platform/System/FileRef.hpp"

namespace quenzy {

struct FolderPaths {
    std::filesystem::path resources;
    std::filesystem::path documents;
    std::filesystem::path caches;
};

/// Tells one version of a file from another without reading it.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;

    bool operator==(const FileStamp&) const = default;
};

/// The files of the app's three folders. A name cannot lead out of its folder: one that tries throws.
class Files : public Singleton<Files> {
public:
    /// Creates the documents and caches folders if need be, and throws if it cannot.
    explicit Files(FolderPaths paths);

    /// Whether `name` is a file's name and nothing more: not empty, no folder in it, not "." or "..".
    static bool isPlainName(std::string_view name);

    const std::filesystem::path& pathOf(Folder folder) const;
    std::filesystem::path pathOf(const FileRef& file) const;

    bool exists(const FileRef& file) const;
    /// Absent if the file is not there.
    std::optional<FileStamp> stamp(const FileRef& file) const;
    /// Absent if the file cannot be read, or holds more than `limit` bytes.
    std::optional<std::string> read(const FileRef& file,
                                    std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max()) const;
    /// Replaces the file whole or not at all. Throws with the system's reason.
    void write(const FileRef& file, std::string_view content) const;
    /// Answers why the file could not be deleted; nothing if it was.
    std::error_code remove(const FileRef& file) const;
    /// The names of a folder's entries, sorted.
    std::vector<std::string> list(Folder folder) const;

private:
    FolderPaths paths_;
};

}  // namespace quenzy
