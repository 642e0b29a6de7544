#include "Platform/Net/CurlTransport.hpp"

#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "Platform/Net/RouteProbe.hpp"

namespace quenzy {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS_PER_HOST = 6;
/// A reply that drips in slower than this for the request's time-out counts as stalled.
constexpr long SLOWEST_BYTES_PER_SECOND = 32;
constexpr const char* PROTOCOLS = "http,https";

struct Release {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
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

}  // namespace

/// The connection pool. Transfers share it, so that it outlives them in whatever order things die.
class CurlTransport::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(require(curl_multi_init()));
        curl_multi_setopt(multi(), CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    }

    CURLM* multi() const { return multi_.get(); }

private:
    std::unique_ptr<CURLM, ReleaseMulti> multi_;
};

class CurlTransport::Transfer final : public Pending<HttpReply> {
public:
    Transfer(std::shared_ptr<Session> session, const HttpRequest& request)
        : session_(std::move(session)),
          easy_(require(curl_easy_init())),
          maxReplyBytes_(request.maxReplyBytes) {
        describe(request);
        limit(request.timeout);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        if (curl_multi_add_handle(session_->multi(), easy_.get()) != CURLM_OK) {
            finish(CURLE_FAILED_INIT);
        }
    }

    ~Transfer() override { curl_multi_remove_handle(session_->multi(), easy_.get()); }

    std::optional<HttpReply> poll() override {
        return isDone_ ? std::optional(std::move(reply_)) : std::nullopt;
    }

    void finish(CURLcode result) {
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
        reply_.status = static_cast<int>(status);
        reply_.url = url != nullptr ? url : "";
        if (result != CURLE_OK) {
            reply_.error = explain(result);
            reply_.body.clear();
        }
        isDone_ = true;
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, withoutEmptyUser(request.url).c_str());
        if (request.method == HttpMethod::Post) {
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
        set(CURLOPT_FOLLOWLOCATION, 1L);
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
            default: return curl_easy_strerror(result);
        }
    }

    std::shared_ptr<Session> session_;
    std::unique_ptr<curl_slist, Release> headers_;
    std::unique_ptr<CURL, Release> easy_;
    std::size_t maxReplyBytes_;
    HttpReply reply_;
    bool isDone_ = false;
};

CurlTransport::CurlTransport() : session_(std::make_shared<Session>()) {}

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
