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
    /// Start tags anywhere in the text, also inside comments and scripts: the parser reads every one of
    /// them before anything can count what it builds, and some runs of them cost it more than linear time.
    std::size_t tags = 0;
};

/// The bounds of `MarkupLimits`, each of which a page can break.
enum class MarkupBound { bytes, depth, tableDepth, elements, words, tags };

/// Reads the tags of a page much as an HTML parser would nest them, and answers why the page is beyond
/// `limits`, or nothing if it seems within them. It is quick and refuses most pages that are too much
/// before a parser spends time on them; the bounds that hold are those of the page that the parser
/// builds, which `WebPage` checks.
std::optional<std::string> checkMarkup(std::string_view html, const MarkupLimits& limits);
/// Why a page beyond `bound` of `limits` is refused.
std::string whyBeyond(MarkupBound bound, const MarkupLimits& limits);

}  // namespace quenzy
