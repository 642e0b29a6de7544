#pragma once

#include <filesystem>

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Stands in for the content loader: puts a title's files from the build's content folder into the
/// documents folder, and answers `LoadingComplete` before it returns. Throws if the build lacks one.
class BuiltContent {
public:
    explicit BuiltContent(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

    void operator()(const SymbolSet& symbols) const;

private:
    std::filesystem::path contentFolder_;
};

}  // namespace quenzy
