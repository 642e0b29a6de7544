#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Time/Millis.hpp"

namespace quenzy {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// How long connecting may take, and how long the reply may then stall.
    Millis timeout = 30s;
    std::size_t maxReplyBytes = 16'000'000;
};

struct HttpReply {
    /// Set if no whole reply came. An error status is a reply like any other.
    /// A refused connection's text contains "Could not connect", a full disk's "space left".
    std::optional<std::string> error;
    int status = 0;
    std::string body;
    /// Where the reply came from, after redirects.
    std::string url;
};

struct Reachability {
    bool isReachable = false;
    /// Any route that costs nothing: also a wired or loopback one.
    bool isReachableViaWiFi = false;
};

/// An answer that is on its way. Destroying it gives up on it.
template <typename Answer>
class Pending {
public:
    virtual ~Pending() = default;
    /// The answer, once it is there. Not called again after that.
    virtual std::optional<Answer> poll() = 0;
};

/// The seam to the network. Only `wait` may block.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::unique_ptr<Pending<HttpReply>> send(const HttpRequest& request) = 0;
    virtual std::unique_ptr<Pending<Reachability>> probe(const std::string& host) = 0;
    /// Moves the transfers on, waiting at most `patience` for something to happen.
    virtual void wait(Millis patience) = 0;
};

}  // namespace quenzy
