/*
 * Splits an address into host and port, checks each half by itself, and joins them again into
 * URLs. A half that fails its check throws, so `parse` never returns a partly read address.
 */
#include "Services/ServerAddress.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "Services/Globals.hpp"

namespace quenzy {
namespace {

bool isHost(std::string_view text) {
    // Brackets need at least one character between them, and only the characters are checked, not
    // the form of the address.
    if (text.size() > 2 && text.starts_with('[') && text.ends_with(']')) {
        return std::ranges::all_of(text.substr(1, text.size() - 2),
                                   [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    }
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

ServerAddress ServerAddress::parse(std::string_view text) {
    // The last colon parts host and port, unless the text ends in a bracket: "[::1]" is all host,
    // while "[::1]:8080" gives "[::1]" and 8080.
    const std::size_t colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
    return {parseHost(text.substr(0, colon)),
            colon == std::string_view::npos ? HTTP_PORT : parsePort(text.substr(colon + 1))};
}

std::string ServerAddress::parseHost(std::string_view text) {
    if (!isHost(text)) {
        // The text is not quoted: somebody may have tried "user:password@host".
        throw std::invalid_argument("the host must be a name or an IP address");
    }
    return std::string(text);
}

std::uint16_t ServerAddress::parsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // Trailing characters as in "80a", a value above 65535, zero and empty text, as after "host:",
    // are all refused.
    if (error != std::errc() || end != text.end() || port == 0) {
        throw std::invalid_argument("the port must be a number from 1 to 65535");
    }
    return port;
}

std::string ServerAddress::url(std::string_view path) const {
    return port == HTTP_PORT ? fmt::format("http://{}{}", host, path)
                             : fmt::format("http://{}:{}{}", host, port, path);
}

std::string ServerAddress::appUrl(std::string_view file) const {
    return url(fmt::format("/quenzy/UVQ_{}/{}", GLOBAL_APP_VERSION, file));
}

}  // namespace quenzy
