#include "Platform/Net/CurlTransport.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

#include <curl/curl.h>
#include <fmt/core.h>

#include "Platform/Net/RouteProbe.hpp"

namespace quenzy {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS_PER_HOST = 6;
/// Leaves the rest of the connections to what the player waits for.
constexpr std::size_t MAX_BACKGROUND_TRANSFERS = 2;
/// A reply that drips in slower than this for the request's time-out counts as stalled.
constexpr long SLOWEST_BYTES_PER_SECOND = 32;
constexpr const char* PROTOCOLS = "http,https";

struct Release {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(char* text) const { curl_free(text); }
};

struct ReleaseMulti {
    void operator()(CURLM* multi) const {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

template <typename T>
T* require(T* handle) {
    if (handle == nullptr) {
        throw std::runtime_error("the HTTP client could not be set up");
    }
    return handle;
}

/// An empty user part names nobody, but libcurl would make a credential of it.
std::string withoutEmptyUser(std::string url) {
    const std::size_t slashes = url.find("://");
    if (slashes != std::string::npos && url.compare(slashes + 3, 1, "@") == 0) {
        url.erase(slashes + 3, 1);
    }
    return url;
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Host and port, in the form that two names for the same server share. Empty if the URL has none.
std::string originOf(const std::string& url) {
    const std::unique_ptr<CURLU, Release> parsed(require(curl_url()));
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        const bool isThere = curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT) == CURLUE_OK;
        const std::unique_ptr<char, Release> owned(text);
        return isThere ? std::string(text) : std::string();
    };
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    std::string host = part(CURLUPART_HOST);
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host.empty() ? host : fmt::format("{}:{}", host, part(CURLUPART_PORT));
}

}  // namespace

/// The connection pool, and the queue of background transfers that wait for a turn. Transfers share
/// it, so that it outlives them in whatever order things die.
class CurlTransport::Session {
public:
    explicit Session(HttpDeadlines deadlines) : deadlines_(deadlines) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(require(curl_multi_init()));
        curl_multi_setopt(multi(), CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    }

    CURLM* multi() const { return multi_.get(); }
    const HttpDeadlines& deadlines() const { return deadlines_; }

    void admit(Transfer& transfer);
    /// For a transfer that has ended or is given up: lets the next one in the queue go.
    void release(Transfer& transfer);

private:
    void startQueued();

    std::unique_ptr<CURLM, ReleaseMulti> multi_;
    HttpDeadlines deadlines_;
    std::deque<Transfer*> queue_;
    std::vector<Transfer*> runningBackground_;
};

class CurlTransport::Transfer final : public Pending<HttpReply> {
public:
    Transfer(std::shared_ptr<Session> session, const HttpRequest& request)
        : session_(std::move(session)),
          easy_(require(curl_easy_init())),
          use_(request.use),
          isPost_(request.method == HttpMethod::Post),
          maxReplyBytes_(request.maxReplyBytes) {
        describe(request);
        limit(request.timeout);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        session_->admit(*this);
    }

    ~Transfer() override {
        curl_multi_remove_handle(session_->multi(), easy_.get());
        session_->release(*this);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::optional<HttpReply> poll() override {
        return isDone_ ? std::optional(std::move(reply_)) : std::nullopt;
    }

    bool isBackground() const { return use_ == HttpUse::Background; }

    void start() {
        startedAt_ = Clock::now();
        setDeadline();
        if (curl_multi_add_handle(session_->multi(), easy_.get()) != CURLM_OK) {
            finish(CURLE_FAILED_INIT);
        }
    }

    void finish(CURLcode result) {
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
        if (result == CURLE_OK && followsSameHost(status, url != nullptr ? url : "")) {
            return;
        }
        reply_.status = static_cast<int>(status);
        reply_.url = url != nullptr ? url : "";
        if (result != CURLE_OK) {
            reply_.error = explain(result);
            reply_.body.clear();
        }
        isDone_ = true;
        curl_multi_remove_handle(session_->multi(), easy_.get());
        session_->release(*this);
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, withoutEmptyUser(request.url).c_str());
        if (isPost_) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        // Without this a long form would first wait for the server's leave.
        addHeader("Expect:");
        for (const auto& [name, value] : request.headers) {
            addHeader(fmt::format("{}: {}", name, value));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void addHeader(const std::string& line) {
        headers_.reset(require(curl_slist_append(headers_.release(), line.c_str())));
    }

    void limit(Millis timeout) {
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        // A form's fields are for the server that it was sent to: its redirects are followed here.
        set(CURLOPT_FOLLOWLOCATION, isPost_ ? 0L : 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, SLOWEST_BYTES_PER_SECOND);
        set(CURLOPT_LOW_SPEED_TIME,
            static_cast<long>(std::chrono::ceil<std::chrono::seconds>(timeout).count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up on a request must not wait for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A proxy could never reach a server on this machine.
        if (std::getenv("no_proxy") == nullptr && std::getenv("NO_PROXY") == nullptr) {
            set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        }
    }

    /// What is left of the deadline, which counts from the start and covers every redirect.
    void setDeadline() {
        const auto spent = std::chrono::duration_cast<Millis>(Clock::now() - startedAt_);
        const Millis left = std::max(session_->deadlines().of(use_) - spent, Millis{1});
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    }

    /// Sends a post on to where its server's redirect points, if that is the same server. A 303, and
    /// as with browsers a 301 or 302, turns it into a GET.
    bool followsSameHost(long status, const std::string& from) {
        const char* target = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &target);
        if (!isPost_ || !isRedirect(status) || target == nullptr || redirects_ >= MAX_REDIRECTS ||
            originOf(target).empty() || originOf(target) != originOf(from)) {
            return false;
        }
        ++redirects_;
        const std::string next = target;
        curl_multi_remove_handle(session_->multi(), easy_.get());
        set(CURLOPT_URL, next.c_str());
        if (status != 307 && status != 308) {
            set(CURLOPT_HTTPGET, 1L);
        }
        reply_.body.clear();
        setDeadline();
        return curl_multi_add_handle(session_->multi(), easy_.get()) == CURLM_OK;
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.reply_.body.size() + size > transfer.maxReplyBytes_) {
            return 0;
        }
        transfer.reply_.body.append(data, size);
        return size;
    }

    static std::string explain(CURLcode result) {
        switch (result) {
            case CURLE_COULDNT_CONNECT: return "Could not connect to the server.";
            case CURLE_WRITE_ERROR: return "The reply is too large.";
            case CURLE_OPERATION_TIMEDOUT: return "The request timed out.";
            default: return curl_easy_strerror(result);
        }
    }

    std::shared_ptr<Session> session_;
    std::unique_ptr<curl_slist, Release> headers_;
    std::unique_ptr<CURL, Release> easy_;
    HttpUse use_;
    bool isPost_;
    std::size_t maxReplyBytes_;
    HttpReply reply_;
    bool isDone_ = false;
    Clock::time_point startedAt_;
    long redirects_ = 0;
};

void CurlTransport::Session::admit(Transfer& transfer) {
    if (transfer.isBackground()) {
        queue_.push_back(&transfer);
        startQueued();
    } else {
        transfer.start();
    }
}

void CurlTransport::Session::release(Transfer& transfer) {
    std::erase(queue_, &transfer);
    if (std::erase(runningBackground_, &transfer) > 0) {
        startQueued();
    }
}

void CurlTransport::Session::startQueued() {
    while (!queue_.empty() && runningBackground_.size() < MAX_BACKGROUND_TRANSFERS) {
        Transfer& next = *queue_.front();
        queue_.pop_front();
        runningBackground_.push_back(&next);
        next.start();
    }
}

CurlTransport::CurlTransport(HttpDeadlines deadlines) : session_(std::make_shared<Session>(deadlines)) {}

std::unique_ptr<Pending<HttpReply>> CurlTransport::send(const HttpRequest& request) {
    return std::make_unique<Transfer>(session_, request);
}

std::unique_ptr<Pending<Reachability>> CurlTransport::probe(const std::string& host) {
    return std::make_unique<RouteProbe>(host);
}

void CurlTransport::wait(Millis patience) {
    int count = 0;
    if (patience > Millis::zero()) {
        curl_multi_poll(session_->multi(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
    }
    curl_multi_perform(session_->multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

}  // namespace quenzy
