#pragma once

#include <span>
#include <string_view>

#include "Rules/TitleRules.hpp"

namespace quenzy {

/// A title as far as it can be known without a screen.
struct TitleData {
    std::string_view key;  ///< Also the key of its meters.
    TitleRules (*makeRules)();
};

/// All eight titles.
std::span<const TitleData> allTitleData();

/// Throws std::invalid_argument for an unknown key.
const TitleData& titleData(std::string_view key);

}  // namespace quenzy
