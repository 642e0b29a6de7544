#pragma once

#include <filesystem>

namespace quenzy::baker {

/// Writes `resources/digests.sha1`: one line in sha1sum's format for each file below `content/`.
void writeDigestList(const std::filesystem::path& folder);

}  // namespace quenzy::baker
