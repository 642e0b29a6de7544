/*
 * Lets a test lay out the documents folder, read a file back and list the names, all through the
 * `Files` singleton.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/System/Files.hpp"

namespace quenzy::test {

/// Files by name.
using Documents = std::map<std::string, std::string>;

inline void writeDocuments(const Documents& documents) {
    // The map holds each name once and sorted, so files are written in name order.
    for (const auto& [name, content] : documents) {
        Files::getInstance().write({name, Folder::Documents}, content);
    }
}

inline std::optional<std::string> readDocument(const std::string& name) {
    return Files::getInstance().read({name, Folder::Documents});
}

inline std::vector<std::string> documentNames() {
    return Files::getInstance().list(Folder::Documents);
}

}  // namespace quenzy::test
