#pragma once

#include <optional>

#include "Platform/System/FileRef.hpp"

namespace quenzy {

struct FileCheck {
    bool ok = false;
    /// "success", or what is wrong.
    std::string message;
    /// Absent if the file is missing or empty.
    std::optional<std::string> digest;
};

/// Compares the SHA-1 digest of a whole file with the one that it should have.
FileCheck checkFile(const FileRef& file, std::string_view expectedSha1);
/// The answer of `checkFile` for a file named `name` whose content has the digest `sha1`.
FileCheck compareDigest(const std::string& name, std::string sha1, std::string_view expectedSha1);

}  // namespace quenzy
