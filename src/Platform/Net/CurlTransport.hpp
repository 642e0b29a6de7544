#pragma once

#include "Platform/Net/Transport.hpp"

namespace quenzy {

/// The real network, on libcurl's multi interface. It speaks http and https only, and keeps the
/// Authorization header from any other host that a redirect names.
class CurlTransport final : public Transport {
public:
    CurlTransport();

    std::unique_ptr<Pending<HttpReply>> send(const HttpRequest& request) override;
    std::unique_ptr<Pending<Reachability>> probe(const std::string& host) override;
    void wait(Millis patience) override;

private:
    class Session;
    class Transfer;

    std::shared_ptr<Session> session_;
};

}  // namespace quenzy
