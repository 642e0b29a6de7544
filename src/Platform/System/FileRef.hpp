#pragma once

#include <compare>
#include <string>

namespace quenzy {

enum class Folder { Resources, Documents, Caches };

/// A file in one of the app's folders. A bare name means one of the app's own resources.
struct FileRef {
    FileRef(std::string fileName, Folder in = Folder::Resources) : name(std::move(fileName)), folder(in) {}
    FileRef(std::string_view fileName, Folder in = Folder::Resources) : FileRef(std::string(fileName), in) {}
    FileRef(const char* fileName, Folder in = Folder::Resources) : FileRef(std::string(fileName), in) {}

    // clang-tidy 14 takes the literal 0 inside a defaulted <=> for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const FileRef&, const FileRef&) = default;

    std::string name;
    Folder folder;
};

}  // namespace quenzy
