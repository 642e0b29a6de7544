#pragma once

#include "Platform/Net/Transport.hpp"

namespace quenzy {

/// The real network, on libcurl's multi interface. It speaks http and https only, keeps the
/// Authorization header from any other host that a redirect names, and follows no redirect of a post
/// to another host. Every request ends by its deadline, and requests in the background never hold so
/// many connections that the player's would have to wait for them.
class CurlTransport final : public Transport {
public:
    explicit CurlTransport(HttpDeadlines deadlines = {});

    std::unique_ptr<Pending<HttpReply>> send(const HttpRequest& request) override;
    std::unique_ptr<Pending<Reachability>> probe(const std::string& host) override;
    void wait(Millis patience) override;

private:
    class Session;
    class Transfer;

    std::shared_ptr<Session> session_;
};

}  // namespace quenzy
