#include "server/Listener.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quenzy::server {
namespace {

/// A longer head is answered 400 at the gate: the game never sends one, and waiting for more holds a worker.
constexpr std::size_t MAX_HEAD_BYTES = 8192;
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
constexpr std::string_view END_OF_LINE = "\r\n";
constexpr std::size_t MOST_LENGTH_DIGITS = 18;

bool isSpace(char byte) {
    return byte == ' ' || byte == '\t';
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) {
        byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    }
    return lower;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// Answers `status` ("400 Bad Request") at once and hangs up, without a worker and without reading
/// further. The answer is small enough for any socket's buffer, so the gate never waits to send it.
void refuse(int socket, std::string_view status) {
    const std::string page = fmt::format("<html><h1>{}</h1></html>", status.substr(status.find(' ') + 1));
    const std::string refusal = fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/html\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        page.size(), page);
    [[maybe_unused]] const ssize_t sent =
        send(socket, refusal.data(), refusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// The client's address as text, without its port.
std::string addressOf(const sockaddr_storage& peer) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* address =
        peer.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    return inet_ntop(peer.ss_family, address, text.data(), text.size()) != nullptr ? text.data() : "";
}

/// The length of the body that `head` states, or nothing if the head's framing is ambiguous.
std::optional<std::size_t> bodyLength(std::string_view head) {
    if (head.find_first_of("\r\n") != head.find(END_OF_LINE) || head.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<std::size_t> length;
    std::size_t at = head.find(END_OF_LINE) + END_OF_LINE.size();
    for (std::size_t end = 0; (end = head.find(END_OF_LINE, at)) != std::string_view::npos && end > at;
         at = end + END_OF_LINE.size()) {
        const std::string_view line = head.substr(at, end - at);
        const std::size_t colon = line.find(':');
        // A folded line, a line without a name, a name with blanks, a bare CR or LF: each can be read
        // in more than one way.
        if (isSpace(line.front()) || colon == std::string_view::npos || colon == 0 ||
            line.substr(0, colon).find_first_of(" \t\r\n") != std::string_view::npos ||
            line.find_first_of("\r\n") != std::string_view::npos) {
            return std::nullopt;
        }
        const std::string name = lowerCase(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (name == "transfer-encoding") {
            return std::nullopt;
        }
        if (name == "content-length") {
            const bool isNumber = !value.empty() && value.size() <= MOST_LENGTH_DIGITS &&
                                  value.find_first_not_of("0123456789") == std::string_view::npos;
            if (length || !isNumber) {
                return std::nullopt;
            }
            length = std::stoull(std::string(value));
        }
    }
    return length.value_or(0);
}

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
            firstDue = std::min(firstDue, connection.dueBy);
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
            const bool waitsOn = watched[index + 2].revents == 0 || readRequest(connection);
            if (!waitsOn) {
                continue;
            }
            if (now >= connection.dueBy) {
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
    for (;;) {
        sockaddr_storage peer{};
        socklen_t peerSize = sizeof(peer);
        const int client =
            accept4(socket_, reinterpret_cast<sockaddr*>(&peer), &peerSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            return;
        }
        std::string address = addressOf(peer);
        waiting_.push_back({client, address, Clock::now() + limits_.headTime, {}});
        limitWaitingFrom(address);
        if (waiting_.size() > limits_.maxWaiting) {
            close(waiting_.front().socket);
            waiting_.pop_front();
        }
    }
}

void Listener::limitWaitingFrom(const std::string& address) {
    const auto isFrom = [&](const Connection& connection) { return connection.address == address; };
    if (static_cast<std::size_t>(std::ranges::count_if(waiting_, isFrom)) <= limits_.maxWaitingPerAddress) {
        return;
    }
    const auto oldest = std::ranges::find_if(waiting_, isFrom);
    close(oldest->socket);
    waiting_.erase(oldest);
}

bool Listener::readRequest(Connection& connection) {
    const std::size_t room = connection.length == 0 ? MAX_HEAD_BYTES - connection.head.size()
                                                    : connection.length - connection.head.size();
    std::string buffer(room, '\0');
    const ssize_t size = recv(connection.socket, buffer.data(), room, 0);
    if (size <= 0) {
        if (size == 0 || (errno != EAGAIN && errno != EINTR)) {
            close(connection.socket);
            return false;
        }
        return true;
    }
    connection.head.append(buffer.data(), static_cast<std::size_t>(size));
    if (connection.length == 0) {
        const std::size_t endOfHead = connection.head.find(END_OF_HEAD);
        if (endOfHead == std::string::npos) {
            if (connection.head.size() < MAX_HEAD_BYTES) {
                return true;
            }
            // Longer than any head the game sends; a worker would only wait on the rest of it.
            refuse(connection.socket, "400 Bad Request");
            return false;
        }
        const std::size_t headLength = endOfHead + END_OF_HEAD.size();
        const std::optional<std::size_t> body =
            bodyLength(std::string_view(connection.head).substr(0, headLength));
        if (!body) {
            refuse(connection.socket, "400 Bad Request");
            return false;
        }
        if (*body > limits_.maxBody) {
            // Refused without reading it: a worker would wait on all of it.
            refuse(connection.socket, "413 Payload Too Large");
            return false;
        }
        connection.length = headLength + *body;
        connection.dueBy = Clock::now() + limits_.requestTime;
    }
    if (connection.head.size() < connection.length) {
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
    // The request has passed the gate whole and in time; the reply gets its own time from here, so
    // that a queue of requests in a rush does not make them late. What is read beyond it, if the
    // request was too long to wait for, is under the same time as the body had.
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
