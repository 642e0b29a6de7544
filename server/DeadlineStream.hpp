#pragma once

#include <chrono>
#include <string>

#include <httplib.h>

namespace quenzy::server {

/// One client's connection, for the HTTP library to read a request from and write its reply to. The
/// request's head, which has already been read, comes first. Reading ends at one deadline and writing
/// at another, however slowly the client drips its bytes or takes the reply.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    DeadlineStream(int socket, std::string head, Clock::time_point readBy, Clock::time_point writeBy);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, std::size_t size) override;
    ssize_t write(const char* ptr, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    /// Whether the socket is ready for `events` before `deadline`.
    bool awaits(short events, Clock::time_point deadline) const;

    int socket_;
    std::string head_;
    std::size_t headRead_ = 0;
    Clock::time_point readBy_;
    Clock::time_point writeBy_;
};

}  // namespace quenzy::server
