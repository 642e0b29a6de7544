#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/GeoPoint.hpp"

namespace quenzy {

/// A casino that the player has picked on the casino page, as the page's link names it: after
/// "response", "<latitude>*<longitude>!<five lines>", the lines parted by "*" with "_" for a blank.
struct CasinoSelection {
    GeoPoint point;
    /// Name, street, and what else the page tells; the fifth is the jackpot line.
    std::array<std::string, 5> lines;

    /// Absent unless the unescaped address holds such a selection.
    static std::optional<CasinoSelection> read(std::string_view url);
};

/// Cuts at every `separator`, keeping empty pieces but for one at the very start and one at the very end.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace quenzy
