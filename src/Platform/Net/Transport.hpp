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

/// What a request is for. That sets how long it may take in all, and whether it may use the
/// connections that a request the player waits for would need.
enum class HttpUse {
    /// The player waits for the answer: a form, a page.
    Interactive,
    /// Nobody waits for it: a report, a list. It never takes more than a few of the connections.
    Background,
    /// A content file, which may be large.
    Content,
};

/// How long a request may take in all, from the moment it goes out to the end of its reply.
struct HttpDeadlines {
    Millis interactive = 20s;
    Millis background = 60s;
    Millis content = 5min;

    Millis of(HttpUse use) const {
        switch (use) {
            case HttpUse::Background: return background;
            case HttpUse::Content: return content;
            case HttpUse::Interactive: break;
        }
        return interactive;
    }
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    HttpUse use = HttpUse::Interactive;
    /// How long connecting may take, and how long the reply may then stall.
    Millis timeout = 30s;
    std::size_t maxReplyBytes = 16'000'000;
};

struct HttpReply {
    /// Set if no whole reply came. An error status is a reply like any other.
    /// A refused connection's text contains "Could not connect", a full disk's "space left", a
    /// request past its deadline's "timed out".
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
