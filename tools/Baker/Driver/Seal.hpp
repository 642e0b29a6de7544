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

/// Whether a missing file fails the build. The help slides show the finished screens and are drawn last,
/// and a title's pictures are due once the title has a set of its own below `media/`; all else is due.
bool isDue(const Need& need);

/// What is wrong with the file in this build folder, if anything.
std::optional<std::string> faultOf(const Need& need, const std::filesystem::path& folder);

/// Writes `resources/digests.sha1`: one line in sha1sum's format for each file below `content/`.
void writeDigestList(const std::filesystem::path& folder);

}  // namespace quenzy::baker
