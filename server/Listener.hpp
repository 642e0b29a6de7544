#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/DeadlineStream.hpp"

namespace quenzy::server {

struct ListenerLimits {
    /// A client that has not sent its request's head by then is dropped, before it takes a worker.
    std::chrono::milliseconds headTime{2000};
    /// The rest of the request, its body, counted from the end of its head; it too comes in before a
    /// worker takes the request up.
    std::chrono::milliseconds requestTime{2000};
    /// A body that the listener waits for before a worker takes the request; the server refuses a
    /// longer one without reading it.
    std::size_t maxBody = 64'000;
    /// The reply, counted from when a worker takes the request up.
    std::chrono::milliseconds replyTime{30000};
    /// Connections whose head is still to come. Past this the oldest of them is dropped.
    std::size_t maxWaiting = 64;
    /// Connections from one address whose request is still to come. Past this the oldest of them is
    /// dropped, so that one client cannot fill the room of all.
    std::size_t maxWaitingPerAddress = 16;
    std::size_t workers = 8;
};

/// Takes connections on a listening socket. A connection waits without a worker until its whole
/// request is in, and is then served by one of a few workers under the reply's deadline; so clients
/// that send nothing, or drip their bytes, cannot lock the others out. A request whose framing could
/// be read in more than one way is refused before it reaches a worker.
class Listener {
public:
    using Serve = std::function<void(httplib::Stream&)>;

    /// Takes the socket over, which is bound and listening.
    Listener(int socket, Serve serve, ListenerLimits limits = {});
    /// Drops every connection at once.
    ~Listener();

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    using Clock = DeadlineStream::Clock;

    struct Connection {
        int socket;
        /// The client's address, without its port.
        std::string address;
        /// When the part of the request that is still to come is due.
        Clock::time_point dueBy;
        /// What has come of the request: its head, then its body.
        std::string head;
        /// The length of the whole request, once its head is in.
        std::size_t length = 0;
    };

    void gate();
    void acceptAll();
    /// Reads what has come; answers whether the connection is still to wait.
    bool readRequest(Connection& connection);
    /// Drops the oldest waiting connection from `address` while it has more than its share.
    void limitWaitingFrom(const std::string& address);
    void handOver(Connection connection);
    void work();
    void serveOne(const Connection& connection);
    void drop(int socket);

    int socket_;
    int wakeUp_;
    Serve serve_;
    ListenerLimits limits_;
    /// Only the gate's thread touches these.
    std::deque<Connection> waiting_;

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Connection> queue_;
    std::set<int> served_;
    bool isStopping_ = false;

    std::vector<std::thread> workers_;
    std::thread gate_;
};

}  // namespace quenzy::server
