#pragma once

#include <cstdint>
#include <string>

namespace quenzy {

/// Where the game server is, and the URLs that lead there.
struct ServerAddress {
    static constexpr std::uint16_t HTTP_PORT = 80;

    /// Reads "HOST" or "HOST:PORT", an IPv6 host in brackets. Throws std::invalid_argument otherwise.
    static ServerAddress parse(std::string_view text);
    static std::string parseHost(std::string_view text);
    static std::uint16_t parsePort(std::string_view text);

    /// `path` begins with "/". The port is named unless it is HTTP's own.
    std::string url(std::string_view path) const;
    /// A file below this app version's folder, such as "error.php".
    std::string appUrl(std::string_view file) const;
    ServerAddress onPort(std::uint16_t otherPort) const { return {host, otherPort}; }

    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;

    std::string host = "127.0.0.1";
    std::uint16_t port = HTTP_PORT;
};

}  // namespace quenzy
