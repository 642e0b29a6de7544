/*
 * Serves the HTTP library first from the head it was given, then from the socket, and sends the
 * reply over that same socket. Waits go through awaits, which polls until a fixed point in time,
 * so the deadlines bound the connection as a whole rather than each call. The stream does not
 * close the socket; its creator must do that after the stream is done.
 */
#include "server/DeadlineStream.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace quenzy::server {
namespace {

using Address = decltype(&getpeername);

/// A client that takes none of its reply for this long has gone.
constexpr std::chrono::seconds LONGEST_STALL{2};

void describe(int socket, Address address, std::string& ip, int& port) {
    sockaddr_storage storage{};
    socklen_t size = sizeof(storage);
    std::array<char, INET6_ADDRSTRLEN> text{};
    // Reset first, so a failed lookup leaves an empty address and port 0 rather than stale values.
    ip.clear();
    port = 0;
    if (address(socket, reinterpret_cast<sockaddr*>(&storage), &size) != 0) {
        return;
    }
    if (storage.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
        inet_ntop(AF_INET, &in.sin_addr, text.data(), text.size());
        port = ntohs(in.sin_port);
    } else if (storage.ss_family == AF_INET6) {
        const auto& in = reinterpret_cast<const sockaddr_in6&>(storage);
        inet_ntop(AF_INET6, &in.sin6_addr, text.data(), text.size());
        port = ntohs(in.sin6_port);
    }
    ip = text.data();
}

}  // namespace

DeadlineStream::DeadlineStream(int socket, std::string head, Clock::time_point readBy,
                               Clock::time_point writeBy)
    : socket_(socket), head_(std::move(head)), readBy_(readBy), writeBy_(writeBy) {}

bool DeadlineStream::is_readable() const {
    return headRead_ < head_.size() || awaits(POLLIN, readBy_);
}

bool DeadlineStream::is_writable() const {
    return awaits(POLLOUT, writeBy_);
}

ssize_t DeadlineStream::read(char* ptr, std::size_t size) {
    // One read does not mix the two sources: with 10 head bytes left and room for 100 it returns
    // 10, and a later call turns to the socket.
    if (headRead_ < head_.size()) {
        const std::size_t taken = std::min(size, head_.size() - headRead_);
        std::memcpy(ptr, head_.data() + headRead_, taken);
        headRead_ += taken;
        return static_cast<ssize_t>(taken);
    }
    return awaits(POLLIN, readBy_) ? recv(socket_, ptr, size, MSG_DONTWAIT) : -1;
}

ssize_t DeadlineStream::write(const char* ptr, std::size_t size) {
    // Worked out afresh for each write: with 10 s left until writeBy_ the wait is at most 2 s,
    // with 0.5 s left it is 0.5 s.
    const Clock::time_point deadline = std::min(writeBy_, Clock::now() + LONGEST_STALL);
    return awaits(POLLOUT, deadline) ? send(socket_, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(socket_, &getpeername, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(socket_, &getsockname, ip, port);
}

bool DeadlineStream::awaits(short events, Clock::time_point deadline) const {
    for (;;) {
        // Rounded up, so 0.3 ms still to go waits 1 ms instead of counting as expired. Recomputed
        // on each pass, so a signal that interrupts poll does not extend the wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{.fd = socket_, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        // An error or a hang-up also counts as ready; the recv or send that follows reports it.
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

}  // namespace quenzy::server
