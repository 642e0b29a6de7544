#pragma once

#include <future>

#include "Platform/Net/Transport.hpp"

namespace quenzy {

/// Finds out, on a thread of its own and without sending a packet, whether a route leads to a host.
class RouteProbe final : public Pending<Reachability> {
public:
    explicit RouteProbe(std::string host);

    std::optional<Reachability> poll() override;

private:
    std::future<Reachability> answer_;
};

}  // namespace quenzy
