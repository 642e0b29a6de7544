/*
 * Listens on loopback and hands each accepted connection, with its request head already read, to
 * the test's handler. The accept loop has a thread of its own and runs until the destructor shuts
 * the listener down. The destructor joins that thread and then the clients' threads, so a handler
 * that does not return holds it up.
 */
#include "Support/Headless/RawServer.hpp"

#include <array>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Platform/Net/CurlTransport.hpp"
#include "Support/Headless/ScriptedTransport.hpp"

namespace quenzy::test {
namespace {

/// Empty once the other side has gone.
std::string receive(int socket) {
    std::array<char, 4096> buffer{};
    // An error gives -1, which becomes an empty string, just like an orderly close.
    const ssize_t size = recv(socket, buffer.data(), buffer.size(), 0);
    return {buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
}

}  // namespace

RawServer::Peer::Peer(int socket) : socket_(socket) {
    // The space only gets the loop going: it is overwritten before anything is appended. Part of a
    // body may come along with the last piece of the head.
    for (std::string part = " "; !part.empty() && request_.find("\r\n\r\n") == std::string::npos;) {
        request_ += part = receive(socket_);
    }
}

bool RawServer::Peer::send(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // process.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

// The headers go in as they are, so each must bring its own line end, CR and LF.
void RawServer::Peer::reply(std::string_view body, int status, std::string_view headers) const {
    send(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                     body.size(), body));
}

void RawServer::Peer::sendEndlessBody() const {
    const std::string filler(65'536, 'x');
    // With no Content-Length, the body lasts as long as the connection; only a failed send ends
    // the loop.
    for (bool isHeard = send("HTTP/1.1 200 OK\r\n\r\n"); isHeard;) {
        isHeard = send(filler);
    }
}

void RawServer::Peer::stallUntilGone() const {
    while (!receive(socket_).empty()) {
    }
}

RawServer::RawServer(std::function<void(const Peer&)> handler, Clients clients)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, which asks the system for a free one. getsockname then writes the
    // real one into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, clients] {
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            const auto serve = [this, client] {
                handler_(Peer(client));
                close(client);
            };
            if (clients == Clients::Together) {
                clients_.emplace_back(serve);
            } else {
                serve();
            }
        }
    });
}

RawServer::~RawServer() {
    // Shutting down makes the blocked accept fail, which ends the loop. The clients may be walked
    // through only after the join, because the server's thread adds to them.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    for (std::thread& client : clients_) {
        client.join();
    }
    close(listener_);
}

std::string RawServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

HttpReply fetch(const HttpRequest& request) {
    CurlTransport transport;
    return awaitReply(transport, request);
}

}  // namespace quenzy::test
