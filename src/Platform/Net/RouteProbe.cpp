/*
 * Looks up a host and asks the system for a route to one of its addresses, then checks whether
 * that route leaves through a mobile modem. The work runs on a detached thread, and its result
 * reaches `poll` through a future, the only state that both sides share.
 */
#include "Platform/Net/RouteProbe.hpp"

#include <array>
#include <thread>

#include <ifaddrs.h>
#include <netdb.h>
#include <unistd.h>

namespace quenzy {
namespace {

// Empty for a null address or a failed conversion, since the buffer starts out zeroed.
std::string numericName(const sockaddr* address) {
    std::array<char, NI_MAXHOST> name{};
    if (address != nullptr) {
        getnameinfo(address, sizeof(sockaddr_storage), name.data(), name.size(), nullptr, 0, NI_NUMERICHOST);
    }
    return name.data();
}

/// This machine's end of the route to `target`. Connecting a datagram socket only consults the routes.
std::optional<std::string> localEndTowards(const addrinfo& target) {
    const int probe = socket(target.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return std::nullopt;
    }
    sockaddr_storage storage{};
    auto* const local = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof(storage);
    // Once connected, the socket has the local address that the system chose for this route;
    // getsockname reads it.
    const bool hasRoute =
        connect(probe, target.ai_addr, target.ai_addrlen) == 0 && getsockname(probe, local, &size) == 0;
    close(probe);
    return hasRoute ? std::optional(numericName(local)) : std::nullopt;
}

// Finds the interface by comparing addresses as text. If the interfaces cannot be listed, `first`
// stays null and the answer is false, so the route counts as free of cost.
bool isOnMobileModem(const std::string& localEnd) {
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        const std::string_view name = entry->ifa_name;
        if ((name.starts_with("ww") || name.starts_with("rmnet")) &&
            numericName(entry->ifa_addr) == localEnd) {
            return true;
        }
    }
    return false;
}

Reachability findRoute(const std::string& host) {
    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), "80", &hints, &first) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, &freeaddrinfo);
    // The first address with a route decides. A host with an IPv6 and an IPv4 address is still
    // reachable if only the IPv4 one has a route.
    for (const addrinfo* address = first; address != nullptr; address = address->ai_next) {
        if (const auto localEnd = localEndTowards(*address)) {
            return {.isReachable = true, .isReachableViaWiFi = !isOnMobileModem(*localEnd)};
        }
    }
    return {};
}

}  // namespace

RouteProbe::RouteProbe(std::string host) {
    // The task owns its copy of the host, so the thread may outlive the probe.
    std::packaged_task task([host = std::move(host)] { return findRoute(host); });
    answer_ = task.get_future();
    // A name lookup cannot be interrupted, and nobody may wait for it. The thread shares nothing else.
    std::thread(std::move(task)).detach();
}

// A wait of zero only looks at the state. `get` uses the future up, so there must be no further
// poll after an answer.
std::optional<Reachability> RouteProbe::poll() {
    return answer_.wait_for(0s) == std::future_status::ready ? std::optional(answer_.get()) : std::nullopt;
}

}  // namespace quenzy
