/*
 * Estimates what an HTML page would cost to lay out, without building a tree. `checkMarkup` tests
 * the size and the raw tag count first, then walks from one `<` to the next, adding up words and
 * elements and keeping a stack of open elements for the depths. The helpers that look for an end
 * answer with a byte offset, or with the size of the text if there is none, so an unfinished page
 * ends the walk. Names are lowered before any comparison, as the lists hold lower case only.
 */
#include "Platform/Ui/MarkupCheck.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <fmt/core.h>

namespace quenzy {
namespace {

using Names = std::initializer_list<std::string_view>;

bool isOneOf(std::string_view name, Names names) {
    return std::ranges::find(names, name) != names.end();
}

/// Elements that never hold anything.
bool isVoid(std::string_view name) {
    return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "keygen", "link",
                          "meta", "param", "source", "track", "wbr"});
}

/// Elements whose content is text up to their own end tag.
bool isRawText(std::string_view name) {
    return isOneOf(
        name, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "plaintext"});
}

/// Elements that end an open paragraph.
bool closesParagraph(std::string_view name) {
    return isOneOf(
        name, {"address",  "article",    "aside",   "blockquote", "center", "details", "dir",  "div", "dl",
               "fieldset", "figcaption", "figure",  "footer",     "form",   "h1",      "h2",   "h3",  "h4",
               "h5",       "h6",         "header",  "hr",         "li",     "main",    "menu", "nav", "ol",
               "p",        "pre",        "section", "table",      "ul",     "dd",      "dt"});
}

/// The open elements, the innermost last.
class OpenElements {
public:
    std::size_t depth() const { return names_.size(); }
    std::size_t tables() const { return static_cast<std::size_t>(std::ranges::count(names_, "table")); }

    void open(std::string name) {
        // Implied ends come before the push; the other way round, a new li would find and close
        // itself.
        endImplied(name);
        names_.push_back(std::move(name));
    }

    /// An end tag closes the innermost element of its name, and all that it holds; a stray one, nothing.
    void close(std::string_view name) {
        const auto found = std::ranges::find(names_.rbegin(), names_.rend(), name);
        if (found != names_.rend()) {
            // `base()` points one past the element found, hence the step back. With div, p, b
            // open, an end tag for p leaves only div.
            names_.erase(std::prev(found.base()), names_.end());
        }
    }

private:
    /// Closes the innermost element named in `ended` unless one named in `bounds` comes first.
    void closeWithin(Names ended, Names bounds) {
        // The bound is tested first at every step, so the search stops at the nearest one. With
        // ul, li, ul open, a new li meets the inner ul and leaves the outer li open.
        for (auto at = names_.rbegin(); at != names_.rend() && !isOneOf(*at, bounds); ++at) {
            if (isOneOf(*at, ended)) {
                names_.erase(std::prev(at.base()), names_.end());
                return;
            }
        }
    }

    void endImplied(std::string_view name) {
        // Runs besides the cases below, not instead of them: with ul, li, p open, a new li closes
        // the p, then the old li, and the stack ends as ul, li.
        if (closesParagraph(name)) {
            closeWithin({"p"}, {"table", "td", "th", "caption", "button", "html"});
        }
        if (name == "li") {
            closeWithin({"li"}, {"ul", "ol", "menu", "table"});
        } else if (name == "dt" || name == "dd") {
            closeWithin({"dt", "dd"}, {"dl", "table"});
        } else if (name == "td" || name == "th") {
            closeWithin({"td", "th"}, {"tr", "table"});
        } else if (name == "tr") {
            // With table, tr, td open, a new tr passes over the td and closes the old tr with it,
            // so rows without end tags do not pile up in depth.
            closeWithin({"tr"}, {"table", "tbody", "thead", "tfoot"});
        } else if (name == "tbody" || name == "thead" || name == "tfoot") {
            closeWithin({"tbody", "thead", "tfoot"}, {"table"});
        } else if (name == "option" || name == "optgroup") {
            closeWithin({"option"}, {"select", "optgroup"});
        }
    }

    std::vector<std::string> names_;
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The lambda takes `unsigned char` because `std::tolower` is undefined for most negative
    // values, which bytes above 127 can have as plain `char`.
    std::ranges::transform(lower, lower.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return lower;
}

std::size_t endOfName(std::string_view html, std::size_t from) {
    const auto isNameByte = [](char byte) {
        return std::isspace(static_cast<unsigned char>(byte)) == 0 && byte != '/' && byte != '>';
    };
    while (from < html.size() && isNameByte(html[from])) {
        ++from;
    }
    return from;
}

/// Just past the `>` that ends a tag, skipping over quoted attribute values.
std::size_t endOfTag(std::string_view html, std::size_t from) {
    char quote = 0;
    for (; from < html.size(); ++from) {
        const char byte = html[from];
        if (quote != 0) {
            // Only the character that opened the value closes it, so an apostrophe inside double
            // quotes changes nothing.
            quote = byte == quote ? 0 : quote;
        } else if (byte == '"' || byte == '\'') {
            quote = byte;
        } else if (byte == '>') {
            return from + 1;
        }
    }
    return html.size();
}

/// Just past the end tag of a raw text element, found whatever its case.
std::size_t endOfRawText(std::string_view html, std::size_t from, std::string_view name) {
    const std::string closing = "</" + std::string(name);
    const auto found = std::search(
        html.begin() + static_cast<std::ptrdiff_t>(from), html.end(), closing.begin(), closing.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return found == html.end() ? html.size() : endOfTag(html, static_cast<std::size_t>(found - html.begin()));
}

/// Every `<` before a letter: at least as many as the start tags that any reading of the text finds, so
/// that no comment, quote or script can hide one from this count.
std::size_t startTagsIn(std::string_view html) {
    std::size_t tags = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos && at + 1 < html.size();
         at = html.find('<', at + 1)) {
        tags += std::isalpha(static_cast<unsigned char>(html[at + 1])) != 0 ? 1 : 0;
    }
    return tags;
}

/// The words in a stretch of text between tags.
std::size_t wordsIn(std::string_view text) {
    std::size_t words = 0;
    bool isInWord = false;
    for (const char byte : text) {
        const bool isSpace = std::isspace(static_cast<unsigned char>(byte)) != 0;
        // A word counts at its first byte. The state starts afresh with each call, so a word with
        // a tag in its middle counts as two.
        words += !isSpace && !isInWord ? 1 : 0;
        isInWord = !isSpace;
    }
    return words;
}

}  // namespace

std::string whyBeyond(MarkupBound bound, const MarkupLimits& limits) {
    switch (bound) {
        case MarkupBound::bytes: return fmt::format("The page is larger than {} kB.", limits.bytes / 1024);
        case MarkupBound::depth:
            return fmt::format("The page nests elements more than {} deep.", limits.depth);
        case MarkupBound::tableDepth:
            return fmt::format("The page nests tables more than {} deep.", limits.tableDepth);
        case MarkupBound::elements:
            return fmt::format("The page holds more than {} elements.", limits.elements);
        case MarkupBound::words: return fmt::format("The page holds more than {} words.", limits.words);
        case MarkupBound::tags: return fmt::format("The page holds more than {} tags.", limits.tags);
    }
    return {};
}

std::optional<std::string> checkMarkup(std::string_view html, const MarkupLimits& limits) {
    // Each limit is the greatest value allowed, so a page exactly at it passes. The size comes
    // first because it needs no reading and caps the work of all that follows.
    if (html.size() > limits.bytes) {
        return whyBeyond(MarkupBound::bytes, limits);
    }
    if (startTagsIn(html) > limits.tags) {
        return whyBeyond(MarkupBound::tags, limits);
    }
    OpenElements open;
    std::size_t elements = 0;
    std::size_t words = 0;
    std::size_t at = 0;
    while (at < html.size()) {
        // `npos` is the largest `size_t`, so `min` turns a missing `<` into the end of the text,
        // and the words after the last tag still count.
        const std::size_t tag = std::min(html.find('<', at), html.size());
        words += wordsIn(html.substr(at, tag - at));
        if (words > limits.words) {
            return whyBeyond(MarkupBound::words, limits);
        }
        at = tag;
        if (at == html.size()) {
            break;
        }
        const std::string_view rest = html.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const bool isEnd = rest.starts_with("</");
        const std::size_t nameStart = at + (isEnd ? 2 : 1);
        // The length test guards a page that ends right after `<` or `</`. Past a lone `<` the
        // walk moves one byte on, so what follows counts as text.
        if (nameStart >= html.size() || std::isalpha(static_cast<unsigned char>(html[nameStart])) == 0) {
            // A doctype, a processing instruction, or a lone `<` in the text.
            at = rest.starts_with("<!") || rest.starts_with("<?") ? endOfTag(html, at) : at + 1;
            continue;
        }
        const std::string name = lowerCase(html.substr(nameStart, endOfName(html, nameStart) - nameStart));
        at = endOfTag(html, nameStart);
        if (isEnd) {
            open.close(name);
            continue;
        }
        // Counted before the void and raw text branches, so a br or a script uses up an element
        // though neither reaches the stack.
        if (++elements > limits.elements) {
            return whyBeyond(MarkupBound::elements, limits);
        }
        if (isVoid(name)) {
            continue;
        }
        if (isRawText(name)) {
            // Skips the end tag along with the content, so nothing in it adds to the words or
            // elements and `close` never sees it.
            at = endOfRawText(html, at, name);
            continue;
        }
        open.open(name);
        // Measured after `open`, which may have closed elements: with a limit of 2, a third nested
        // div is refused, but a third p in a row is not.
        if (open.depth() > limits.depth) {
            return whyBeyond(MarkupBound::depth, limits);
        }
        // Only a new table can raise this count, and `tables()` walks the whole stack, so other
        // names skip it.
        if (name == "table" && open.tables() > limits.tableDepth) {
            return whyBeyond(MarkupBound::tableDepth, limits);
        }
    }
    return std::nullopt;
}

}  // namespace quenzy
