#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quenzy {

/// What a page may hold at the most, so that laying it out costs a frame no more than a moment.
struct MarkupLimits {
    std::size_t bytes = 0;
    /// Elements within elements.
    std::size_t depth = 0;
    /// Tables within tables, the outermost counted.
    std::size_t tableDepth = 0;
    std::size_t elements = 0;
    /// Words of text, each of which the layout measures.
    std::size_t words = 0;
};

/// Reads the tags of a page as an HTML parser would nest them, closely enough to bound the tree that
/// it makes, and answers why the page is beyond `limits`, or nothing if it is within them. Where the
/// reading is unsure, it errs towards the deeper tree.
std::optional<std::string> checkMarkup(std::string_view html, const MarkupLimits& limits);
/// Why a page larger than `limits` allows is refused.
std::string tooLarge(const MarkupLimits& limits);

}  // namespace quenzy
