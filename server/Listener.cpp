#include "server/Listener.hpp"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quenzy::server {
namespace {

/// The library refuses a longer head too; past it there is no point in waiting for more.
constexpr std::size_t MAX_HEAD_BYTES = 8192;
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

}  // namespace

Listener::Listener(int socket, Serve serve, ListenerLimits limits)
    : socket_(socket),
      wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      serve_(std::move(serve)),
      limits_(limits) {
    // Accepting goes on until nothing is left to accept, and a burst of clients must not be refused.
    if (wakeUp_ < 0 || fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK) != 0 ||
        listen(socket_, SOMAXCONN) != 0) {
        close(socket_);
        throw std::system_error(errno, std::generic_category(), "the server cannot watch its connections");
    }
    for (std::size_t worker = 0; worker < limits_.workers; ++worker) {
        workers_.emplace_back([this] { work(); });
    }
    gate_ = std::thread([this] { gate(); });
}

Listener::~Listener() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        for (const int socket : served_) {
            shutdown(socket, SHUT_RDWR);
        }
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp_, &one, sizeof(one));
    ready_.notify_all();
    gate_.join();
    for (std::thread& worker : workers_) {
        worker.join();
    }
    for (const Connection& connection : queue_) {
        close(connection.socket);
    }
    close(wakeUp_);
    close(socket_);
}

void Listener::gate() {
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign({{.fd = wakeUp_, .events = POLLIN, .revents = 0},
                        {.fd = socket_, .events = POLLIN, .revents = 0}});
        auto firstDue = Clock::time_point::max();
        for (const Connection& connection : waiting_) {
            watched.push_back({.fd = connection.socket, .events = POLLIN, .revents = 0});
            firstDue = std::min(firstDue, connection.openedAt + limits_.headTime);
        }
        const int patience =
            waiting_.empty()
                ? -1
                : static_cast<int>(std::max<std::int64_t>(
                      0, std::chrono::ceil<std::chrono::milliseconds>(firstDue - Clock::now()).count()));
        if (poll(watched.data(), watched.size(), patience) < 0 && errno != EINTR) {
            break;
        }
        if (watched[0].revents != 0) {
            break;
        }
        // Those that have spoken, or have waited too long, leave; the rest wait on.
        std::deque<Connection> still;
        const Clock::time_point now = Clock::now();
        for (std::size_t index = 0; index < waiting_.size(); ++index) {
            Connection& connection = waiting_[index];
            const bool waitsOn = watched[index + 2].revents == 0 || readHead(connection);
            if (!waitsOn) {
                continue;
            }
            if (now >= connection.openedAt + limits_.headTime) {
                close(connection.socket);
            } else {
                still.push_back(std::move(connection));
            }
        }
        waiting_ = std::move(still);
        if (watched[1].revents != 0) {
            acceptAll();
        }
    }
    for (const Connection& connection : waiting_) {
        close(connection.socket);
    }
}

void Listener::acceptAll() {
    for (int client = 0; (client = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        waiting_.push_back({client, Clock::now(), {}});
        if (waiting_.size() > limits_.maxWaiting) {
            close(waiting_.front().socket);
            waiting_.pop_front();
        }
    }
}

bool Listener::readHead(Connection& connection) {
    std::array<char, MAX_HEAD_BYTES> buffer{};
    const ssize_t size = recv(connection.socket, buffer.data(), MAX_HEAD_BYTES - connection.head.size(), 0);
    if (size <= 0) {
        if (size == 0 || (errno != EAGAIN && errno != EINTR)) {
            close(connection.socket);
            return false;
        }
        return true;
    }
    connection.head.append(buffer.data(), static_cast<std::size_t>(size));
    if (connection.head.find(END_OF_HEAD) == std::string::npos && connection.head.size() < MAX_HEAD_BYTES) {
        return true;
    }
    handOver(std::move(connection));
    return false;
}

void Listener::handOver(Connection connection) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(connection));
    }
    ready_.notify_one();
}

void Listener::work() {
    for (;;) {
        Connection connection;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return isStopping_ || !queue_.empty(); });
            if (isStopping_) {
                return;
            }
            connection = std::move(queue_.front());
            queue_.pop_front();
            served_.insert(connection.socket);
        }
        serveOne(connection);
        drop(connection.socket);
    }
}

void Listener::serveOne(const Connection& connection) {
    // The head has passed the gate in time; a worker gives the rest its own time, so that a queue of
    // requests in a rush does not make them late.
    const Clock::time_point now = Clock::now();
    DeadlineStream stream(connection.socket, connection.head, now + limits_.requestTime,
                          now + limits_.replyTime);
    try {
        serve_(stream);
    } catch (...) {
        // The connection goes; the server goes on.
    }
}

void Listener::drop(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        served_.erase(socket);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace quenzy::server
