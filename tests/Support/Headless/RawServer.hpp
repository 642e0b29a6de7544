#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Net/Transport.hpp"

namespace quenzy::test {

/// A server on a free loopback port that says whatever a test wants, be it HTTP or not.
class RawServer {
public:
    /// One client. The connection is closed when the handler returns.
    class Peer {
    public:
        explicit Peer(int socket);

        /// As it came, up to the end of its head.
        const std::string& request() const { return request_; }
        /// Answers false once the client has gone.
        bool send(std::string_view bytes) const;
        void reply(std::string_view body, int status = 200, std::string_view headers = "") const;
        void sendEndlessBody() const;
        void stallUntilGone() const;

    private:
        int socket_;
        std::string request_;
    };

    enum class Clients {
        /// The handler runs on the server's thread.
        OneAtATime,
        /// Each client has a thread of its own. Let the clients go before the server.
        Together,
    };

    explicit RawServer(std::function<void(const Peer&)> handler, Clients clients = Clients::OneAtATime);
    ~RawServer();

    int port() const { return port_; }
    std::string url(std::string_view path = "/") const;

private:
    std::function<void(const Peer&)> handler_;
    int listener_;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::thread> clients_;
};

/// Sends a request over a real socket, and waits for its end.
HttpReply fetch(const HttpRequest& request);

}  // namespace quenzy::test
