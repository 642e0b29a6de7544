#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Rules/MediaGroup.hpp"
#include "Rules/ReelGeometry.hpp"
#include "Rules/SymbolEntry.hpp"

namespace quenzy {

/// Where a title's files lie: shipped with the app, or downloaded into the documents folder.
enum class ContentDir { Resources, Documents };

/// One file of a title's manifest.
struct ContentFile {
    std::string name;
    bool isSplash = false;
};

/// A title's symbols, and the name of every picture and sound that it uses. Building one loads nothing.
/// Strips and results point at its symbols, so it is never copied and outlives them.
struct SymbolSet {
    SymbolSet() = default;
    SymbolSet(const SymbolSet&) = delete;
    SymbolSet& operator=(const SymbolSet&) = delete;
    virtual ~SymbolSet() = default;

    /// Both throw std::out_of_range when there is no such symbol.
    [[nodiscard]] const SymbolEntry& mapDef(int num) const;
    [[nodiscard]] const SymbolEntry& symbolMap(std::string_view key) const;

    /// Every file of the title, once, in the order of the members below.
    [[nodiscard]] std::vector<ContentFile> downloadContent() const;

    /// Per reel, the blurred pictures that it runs through in a spin.
    [[nodiscard]] const std::vector<std::vector<std::string>>& getExtensionSymbols() const { return fillers; }

    std::string folder;  ///< The word that begins each file name.
    ContentDir baseDir = ContentDir::Documents;
    ReelGeometry geometry;
    std::vector<std::vector<std::string>> fillers;

    std::vector<SymbolEntry> symbols;  ///< In the order of their numbers.
    MediaGroup extMap;
    MediaGroup gameAudio;
    MediaGroup reelSpinAudio;
    MediaGroup gameGraphics;
    MediaGroup bonusGame;
    MediaGroup featureGame;
};

}  // namespace quenzy
