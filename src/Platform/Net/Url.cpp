/*
 * Escapes text byte by byte for use in a URL and reverses that, copying malformed escapes
 * unchanged.
 */
#include "Platform/Net/Url.hpp"

#include <charconv>
#include <optional>

#include <fmt/core.h>

namespace quenzy {
namespace {

constexpr std::size_t ESCAPE_LENGTH = 3;

bool isPlain(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '_';
}

std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < ESCAPE_LENGTH || text.front() != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* const end = text.data() + ESCAPE_LENGTH;
    // Both digits must be read: for "%4g" the parse stops after the 4, so the "%" is kept as plain
    // text.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

}  // namespace

std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped +=
            isPlain(byte) ? std::string(1, byte) : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<char> escaped = leadingEscape(text);
        plain += escaped.value_or(text.front());
        // Decoded output is not read again: "%2541" becomes "%41", not "A".
        text.remove_prefix(escaped ? ESCAPE_LENGTH : 1);
    }
    return plain;
}

}  // namespace quenzy
