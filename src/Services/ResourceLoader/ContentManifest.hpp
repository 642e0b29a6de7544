#pragma once

#include <span>

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// A title's files, each with the SHA-1 digest that it must have.
struct ContentManifest {
    struct Record {
        std::string file;
        std::string hash;
    };

    /// Takes the digests from the list that was baked with the content. Throws for a file that it lacks.
    static ContentManifest of(std::span<const ContentFile> files);

    std::vector<Record> records;
    /// The digest of the lobby tile; empty if the title has none.
    std::string splashHash;
};

}  // namespace quenzy
