#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Baker/Driver/Job.hpp"
#include "Rules/SpriteDescriptor.hpp"

namespace quenzy::baker {

/// A file that the game asks for.
struct Need {
    Output output;
    /// For a sprite sheet, the cells that it must hold.
    std::optional<SheetRecord> sheet;
    /// The folder word of the title that names it; empty for the catalogue's files.
    std::string title;
};

/// Everything that the catalogue and the titles' symbol sets name.
std::vector<Need> needsOfTheGame();

/// What is wrong with the file in this build folder, if anything.
std::optional<std::string> faultOf(const Need& need, const std::filesystem::path& folder);

/// Writes `resources/digests.sha1`: one line in sha1sum's format for each file below `content/`.
void writeDigestList(const std::filesystem::path& folder);

}  // namespace quenzy::baker
