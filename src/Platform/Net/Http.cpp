/*
 * Keeps each request as an entry in `calls_` whose function polls for the answer, prepares it and
 * hands it to the callback. Sending, downloading and probing share that path and differ in what
 * they ask of the transport and in the preparation. Answers are delivered only from `update` and
 * `flush`, which first move the transport on and then go through the calls.
 */
#include "Platform/Net/Http.hpp"

#include "Platform/Core/ErrorTrap.hpp"
#include "Platform/System/Files.hpp"

namespace quenzy {
namespace {

constexpr Millis FLUSH_STEP = 10ms;

/// Moves the body into `file`, or turns the reply into the reason why that failed.
void store(HttpReply& reply, const FileRef& file) {
    try {
        // The body ends up empty whether or not the write succeeds, so the callback never gets it
        // in memory.
        Files::getInstance().write(file, std::exchange(reply.body, {}));
    } catch (const std::exception& failure) {
        reply.error = failure.what();
    }
}

}  // namespace

template <typename Answer, typename Prepare>
Handle Http::await(std::unique_ptr<Pending<Answer>> pending, Callback<void(const Answer&)> callback,
                   Prepare prepare) {
    // A std::function must be copyable, which a lambda that owns a unique_ptr is not; hence the
    // shared_ptr.
    auto finish = [pending = std::shared_ptr(std::move(pending)), callback, prepare] {
        // Checked before the poll, so a cancelled download stores no file even if its reply has
        // come.
        if (callback.isCancelled()) {
            return true;
        }
        std::optional<Answer> answer = pending->poll();
        if (answer) {
            prepare(*answer);
            ErrorTrap::run([&] { callback(*answer); });
        }
        return answer.has_value();
    };
    calls_.push_back({std::move(finish), !callback.isActive()});
    return callback.handle();
}

Handle Http::send(const HttpRequest& request, OnReply onReply) {
    return await(transport_.send(request), std::move(onReply), [](HttpReply&) {});
}

Handle Http::download(const HttpRequest& request, FileRef file, OnReply onReply) {
    return await(transport_.send(request), std::move(onReply), [file = std::move(file)](HttpReply& reply) {
        if (!reply.error) {
            store(reply, file);
        }
    });
}

Handle Http::checkReachability(const std::string& host, Callback<void(const Reachability&)> onAnswer) {
    return await(transport_.probe(host), std::move(onAnswer), [](Reachability&) {});
}

void Http::update() {
    if (!calls_.empty()) {
        transport_.wait(Millis::zero());
        finishCalls();
    }
}

void Http::flush(Millis limit) {
    // Dropping a call destroys its pending answer, which gives up the request.
    calls_.remove_if([](const Call& call) { return !call.isForgotten; });
    for (Millis waited{}; waited < limit && !calls_.empty(); waited += FLUSH_STEP) {
        transport_.wait(FLUSH_STEP);
        finishCalls();
    }
}

void Http::finishCalls() {
    // A request that a callback makes waits for the next frame.
    std::list<Call> older = std::exchange(calls_, {});
    older.remove_if([](const Call& call) { return call.finish(); });
    // By now `calls_` holds what the callbacks have sent; the older calls go in front, which keeps
    // the order of sending.
    calls_.splice(calls_.begin(), older);
}

}  // namespace quenzy
