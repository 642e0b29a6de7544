/*
 * Answers requests from a list of rules, at moments measured in game time. Sending notes the
 * request, works out the answer at once, and wraps it in a Pending that holds it back until the
 * timeline reaches its due time. What no rule matches goes to the real transport if one was given,
 * and otherwise gets a connection error.
 */
#include "Support/Headless/ScriptedTransport.hpp"

#include "Platform/Time/Timeline.hpp"

namespace quenzy::test {
namespace {

template <typename Answer>
class Delayed final : public Pending<Answer> {
public:
    Delayed(Answer answer, Millis latency) : answer_(std::move(answer)), due_(Timeline::now() + latency) {}

    std::optional<Answer> poll() override {
        // The answer is moved out, so it can be taken only once: stop polling after that.
        return hasCome(due_, Timeline::now()) ? std::optional(std::move(answer_)) : std::nullopt;
    }

private:
    Answer answer_;
    Millis due_;
};

bool isFor(const HttpRequest& request, std::string_view urlPart) {
    return request.url.find(urlPart) != std::string::npos;
}

}  // namespace

void ScriptedTransport::reply(std::string urlPart, std::string body, int status) {
    respond(std::move(urlPart), [reply = HttpReply{.status = status, .body = std::move(body)}](
                                    const HttpRequest&) { return reply; });
}

void ScriptedTransport::fail(std::string urlPart, std::string error) {
    respond(std::move(urlPart),
            [reply = HttpReply{.error = std::move(error)}](const HttpRequest&) { return reply; });
}

void ScriptedTransport::respond(std::string urlPart, Responder responder) {
    // A rule for the very same text is replaced, and the new one goes to the front, where the
    // search finds it first. After rules for "api" and then "api/login", a request for "api/login"
    // gets the second. Setting "api" again puts it in front, and then it wins for both.
    std::erase_if(rules_, [&](const Rule& rule) { return rule.urlPart == urlPart; });
    rules_.insert(rules_.begin(), {std::move(urlPart), std::move(responder)});
}

std::vector<HttpRequest> ScriptedTransport::requestsTo(std::string_view urlPart) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const HttpRequest& request) { return isFor(request, urlPart); });
    return found;
}

std::unique_ptr<Pending<HttpReply>> ScriptedTransport::send(const HttpRequest& request) {
    // Noted before it is answered, so a responder that looks at the requests finds its own among
    // them.
    requests_.push_back(request);
    HttpReply reply = answer(request);
    // A responder may leave the URL empty; the reply then carries the one that was asked for.
    if (reply.url.empty()) {
        reply.url = request.url;
    }
    // The responder has run by now, even if its answer is dropped. With a latency of 30 s and a
    // deadline of 20 s, the error comes after 20 s. A latency equal to the deadline still delivers
    // the answer.
    if (const Millis deadline = deadlines_.of(request.use); latency_ > deadline) {
        return std::make_unique<Delayed<HttpReply>>(
            HttpReply{.error = "The request timed out.", .url = request.url}, deadline);
    }
    return std::make_unique<Delayed<HttpReply>>(std::move(reply), latency_);
}

std::unique_ptr<Pending<Reachability>> ScriptedTransport::probe(const std::string& /*host*/) {
    // The state is copied when the probe is sent, so a change made during the latency does not
    // reach it.
    return std::make_unique<Delayed<Reachability>>(reachability_, latency_);
}

HttpReply ScriptedTransport::answer(const HttpRequest& request) const {
    const auto rule =
        std::ranges::find_if(rules_, [&](const Rule& known) { return isFor(request, known.urlPart); });
    if (rule != rules_.end()) {
        // A copy, since a responder may rewrite the script.
        return Responder(rule->responder)(request);
    }
    return real_ ? awaitReply(*real_, request) : HttpReply{.error = "Could not connect to the server"};
}

HttpReply awaitReply(Transport& transport, const HttpRequest& request) {
    const auto pending = transport.send(request);
    std::optional<HttpReply> reply;
    while (!reply) {
        transport.wait(1ms);
        reply = pending->poll();
    }
    return std::move(*reply);
}

}  // namespace quenzy::test
