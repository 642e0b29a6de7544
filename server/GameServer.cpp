/*
 * Sets up the HTTP side of the server and ties it to the endpoints. The library parses requests,
 * matches routes and writes replies, but its own accept loop is not used: the bound socket goes to
 * a Listener, whose threads pass each connection back through Router::serve. A routed request is
 * checked for its body's framing, then for the credential if its route asks for one, and then
 * reaches an Endpoints method, whose Reply is copied into the library's response by send. Routes
 * and handlers must be in place before the listener exists, since it serves from the moment it is
 * built.
 */
#include "server/GameServer.hpp"

#include <array>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "Platform/System/Digest.hpp"
#include "server/Endpoints.hpp"
#include "server/Listener.hpp"

namespace quenzy::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t MAX_FORM_BYTES = 64'000;
// A regular expression, like the routes appended to it, which is why they escape their dots.
// Digits and dots may follow the underscore, so /quenzy/UVQ_1.2/collect.php matches.
constexpr std::string_view APP_PATH = R"(/quenzy/UVQ_[0-9.]+/)";
constexpr std::string_view WELCOME_VOUCHER = "# code credits collect-bonus\nQUENZY-WELCOME 25000 2000\n";

enum class Access { open, credential };

std::string randomPassword() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("the system has no randomness for the server's credential");
    }
    // Two digits per byte, with leading zeros kept, so 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Fields fieldsOf(const httplib::Params& params) {
    // Params can hold a name several times, Fields only once, so a repeated field is reduced to
    // one value.
    return {params.begin(), params.end()};
}

/// Read here because the library's own limit for forms is too small for a stack trace.
std::optional<Fields> readForm(const httplib::ContentReader& reader) {
    std::string body;
    // Returning false stops the reader, so an oversized body is not gathered to its end: 64,000
    // bytes pass and one more gives nothing. A body that breaks off in transit also ends here.
    if (!reader([&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= MAX_FORM_BYTES;
        })) {
        return std::nullopt;
    }
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    return fieldsOf(params);
}

/// Only a body that states its length can be held to a limit before it is read.
bool hasUnboundedBody(const Request& request) {
    return request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
           request.is_multipart_form_data() ||
           (request.method != "GET" && request.method != "HEAD" && !request.has_header("Content-Length"));
}

void send(Reply reply, Response& response) {
    response.status = reply.status;
    response.set_header("Content-Type", reply.contentType);
    response.body = std::move(reply.body);
}

/// The library's handling of one request, on a connection that the listener has taken.
class Router : public httplib::Server {
public:
    void serve(httplib::Stream& stream) {
        bool isClosed = false;
        // The second argument tells the library to close after this request, so a connection
        // carries one request and the reply says so. Closing the socket itself is left to the
        // listener.
        process_request(stream, true, isClosed, nullptr);
    }

    /// The bound socket, for the listener to take over.
    socket_t release() { return svr_sock_.exchange(INVALID_SOCKET); }
};

}  // namespace

/// Joins the endpoints to HTTP.
struct GameServer::Parts {
    explicit Parts(const ServerOptions& options)
        : endpoints(options.dataDir, options.contentDir),
          authorization(sha1("Basic " + base64(options.credential))) {
        configure();
        route();
    }

    void configure() {
        http.set_payload_max_length(MAX_FORM_BYTES);
        // The library's default would let a second server share the port.
        http.set_socket_options([](socket_t socket) {
            // Lets a restarted server bind its port while connections of the previous run are
            // still in TIME_WAIT.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        http.set_pre_routing_handler([](const Request& request, Response& response) {
            if (!hasUnboundedBody(request)) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            send(Reply::failure(Status::badRequest), response);
            return httplib::Server::HandlerResponse::Handled;
        });
        // The library's own refusals have no body, and the game knows an error by its page.
        http.set_error_handler([](const Request&, Response& response) {
            if (response.body.empty()) {
                // Status has int beneath it, so a code it does not name, such as 405, survives the
                // cast and appears on the page unchanged.
                send(Reply::failure(static_cast<Status>(response.status)), response);
            }
        });
        http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
            send(Reply::failure(Status::serverError), response);
        });
    }

    // The post helper adds the application path itself, while get takes a complete pattern,
    // because the licence page lies outside that path. In the file routes each group matches a
    // single path segment, which the handler receives as matches[1] or matches[2].
    void route() {
        post(R"(welcome\.php)", Access::open, &Endpoints::registerDevice);
        post(R"(collect\.php)", Access::open, &Endpoints::recordStatistics);
        post(R"(error\.php)", Access::open, &Endpoints::recordError);
        post(R"(redeem_voucher\.php)", Access::open, &Endpoints::redeemVoucher);
        post(R"(report_leaderboard\.php)", Access::credential, &Endpoints::reportScore);

        get(appPath(R"(report_leaderboard\.php)"), Access::open,
            [this](const Request& request) { return endpoints.leaderboardPage(fieldsOf(request.params)); });
        get(appPath(R"(CasinoFinder/index\.php)"), Access::open,
            [](const Request& request) { return Endpoints::casinoPage(fieldsOf(request.params)); });
        get(appPath("Promotions/([^/]{1,255})"), Access::open,
            [this](const Request& request) { return endpoints.promotionFile(request.matches[1]); });
        get(appPath("GameContent/([^/]{1,255})/([^/]{1,255})"), Access::credential,
            [this](const Request& request) {
                return endpoints.contentFile(request.matches[1], request.matches[2]);
            });
        get(R"(/support/EULA\.html)", Access::open, [](const Request&) { return Endpoints::licencePage(); });
    }

    static std::string appPath(std::string_view rest) { return fmt::format("{}{}", APP_PATH, rest); }

    void get(const std::string& pattern, Access access, std::function<Reply(const Request&)> answer) {
        http.Get(pattern,
                 [this, access, answer = std::move(answer)](const Request& request, Response& response) {
                     if (admits(access, request, response)) {
                         send(answer(request), response);
                     }
                 });
    }

    void post(std::string_view script, Access access, Reply (Endpoints::*answer)(const Fields&)) {
        http.Post(appPath(script), [this, access, answer](const Request& request, Response& response,
                                                          const httplib::ContentReader& reader) {
            // The body is read before the credential is checked, so a refusal does not leave an
            // acceptable form unread in the stream. The result is judged only afterwards: an
            // oversized form without the credential gets 401, not 413.
            const std::optional<Fields> form = readForm(reader);
            if (admits(access, request, response)) {
                send(form ? (endpoints.*answer)(*form) : Reply::failure(Status::tooLarge), response);
            }
        });
    }

    /// Answers the request itself if it may not pass.
    bool admits(Access access, const Request& request, Response& response) const {
        const std::string offered = sha1(request.get_header_value("Authorization"));
        if (access == Access::open ||
            CRYPTO_memcmp(offered.data(), authorization.data(), offered.size()) == 0) {
            return true;
        }
        response.set_header("WWW-Authenticate", R"(Basic realm="Orvalt Quenzy")");
        send(Reply::failure(Status::unauthorized), response);
        return false;
    }

    int bind(const ServerOptions& options) {
        // For port 0 the system picks the port and the library returns it, or a negative number on
        // failure. The caller gets the actual port, so GameServer::port() does not report 0.
        const int port = options.port == 0 ? http.bind_to_any_port(options.host) : options.port;
        if (port < 0 || (options.port != 0 && !http.bind_to_port(options.host, port))) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
        }
        return port;
    }

    Endpoints endpoints;
    /// A digest, so that comparing takes the same time whatever is offered.
    std::string authorization;
    Router http;
    /// Last, so that it stops before what it serves goes.
    std::optional<Listener> listener;
};

GameServer::GameServer(const ServerOptions& options) {
    // "user" and "user:" are turned away here, before any folder is created or port bound.
    if (options.credential.find(':') == std::string::npos || options.credential.ends_with(':')) {
        throw std::invalid_argument("the server needs a credential of the form user:password");
    }
    // The folder must exist before Parts is built, because its Endpoints member places server.db
    // inside it.
    std::filesystem::create_directories(options.dataDir);
    parts_ = std::make_unique<Parts>(options);
    port_ = parts_->bind(options);
    // Comes last, since it starts the threads. From here the listener owns the socket and closes
    // it. The callback holds a reference to http, which stays valid because Parts destroys the
    // listener first.
    parts_->listener.emplace(parts_->http.release(),
                             [&http = parts_->http](httplib::Stream& stream) { http.serve(stream); });
}

// Defined here because destroying the unique_ptr needs the full definition of Parts, which the
// header only declares.
GameServer::~GameServer() = default;

ServerOptions GameServer::embedded(const std::filesystem::path& dataDir,
                                   const std::filesystem::path& contentDir) {
    std::filesystem::create_directories(dataDir);
    // Written only if absent, so edits to the voucher list survive a restart. The file's first
    // line is a comment to the voucher reader; the second grants 25000 credits and a collect bonus
    // of 2000.
    if (const auto vouchers = dataDir / Endpoints::VOUCHER_FILE; !std::filesystem::exists(vouchers)) {
        std::ofstream(vouchers) << WELCOME_VOUCHER;
    }
    return {.dataDir = dataDir, .contentDir = contentDir, .credential = "quenzy:" + randomPassword()};
}

}  // namespace quenzy::server
