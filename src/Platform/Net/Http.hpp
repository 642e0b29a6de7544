#pragma once

#include <list>

#include "Platform/Core/Callback.hpp"
#include "Platform/Core/Singleton.hpp"
#include "Platform/Net/Transport.hpp"
#include "Platform/System/FileRef.hpp"

namespace quenzy {

/// The HTTP client. Answers come in a later frame, never within the call. A request is given up
/// when its handle is cancelled or the scope of its callback dies.
class Http : public Singleton<Http> {
public:
    using OnReply = Callback<void(const HttpReply&)>;

    explicit Http(Transport& transport) : transport_(transport) {}

    /// Without a callback the request is sent and forgotten.
    Handle send(const HttpRequest& request, OnReply onReply = {});
    /// Stores the reply's body, whatever its status, as `file`: whole or not at all.
    Handle download(const HttpRequest& request, FileRef file, OnReply onReply);
    /// Whether there is a route to `host`. It says nothing of a server being up there.
    Handle checkReachability(const std::string& host, Callback<void(const Reachability&)> onAnswer);

    /// Once a frame: delivers the answers that have come.
    void update();
    /// Gives the send-and-forget requests up to `limit` to leave. For the end of the app.
    void flush(Millis limit);

private:
    struct Call {
        /// Delivers the answer if it is there; says whether the call is over.
        std::function<bool()> finish;
        bool isForgotten;
    };

    template <typename Answer, typename Prepare>
    Handle await(std::unique_ptr<Pending<Answer>> pending, Callback<void(const Answer&)> callback,
                 Prepare prepare);
    void finishCalls();

    Transport& transport_;
    std::list<Call> calls_;
};

}  // namespace quenzy
