#pragma once

#include <functional>

#include "Platform/Net/Transport.hpp"

namespace quenzy::test {

/// Sends a request and blocks until it has ended.
HttpReply awaitReply(Transport& transport, const HttpRequest& request);

/// A network that a test writes the script for. A request is answered by the newest rule whose text
/// its URL holds; without one, the connection is refused. Answers come in the next frame, or after the
/// latency; one that would come after its request's deadline is an error then.
class ScriptedTransport final : public Transport {
public:
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    explicit ScriptedTransport(HttpDeadlines deadlines = {}) : deadlines_(deadlines) {}

    void reply(std::string urlPart, std::string body, int status = 200);
    void fail(std::string urlPart, std::string error);
    void respond(std::string urlPart, Responder responder);
    /// Passes what no rule answers on to `real`. Game time stands still until that has answered.
    void forwardTo(std::unique_ptr<Transport> real) { real_ = std::move(real); }

    /// The game time that answers take from now on.
    void setLatency(Millis latency) { latency_ = latency; }
    void setReachability(Reachability reachability) { reachability_ = reachability; }

    const std::vector<HttpRequest>& requests() const { return requests_; }
    std::vector<HttpRequest> requestsTo(std::string_view urlPart) const;
    void forgetRequests() { requests_.clear(); }

    std::unique_ptr<Pending<HttpReply>> send(const HttpRequest& request) override;
    std::unique_ptr<Pending<Reachability>> probe(const std::string& host) override;
    void wait(Millis /*patience*/) override {}

private:
    struct Rule {
        std::string urlPart;
        Responder responder;
    };

    HttpReply answer(const HttpRequest& request) const;

    std::vector<Rule> rules_;
    std::vector<HttpRequest> requests_;
    std::unique_ptr<Transport> real_;
    HttpDeadlines deadlines_;
    Millis latency_{};
    Reachability reachability_{.isReachable = true, .isReachableViaWiFi = true};
};

}  // namespace quenzy::test
