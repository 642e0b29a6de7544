// quenzy-server: the stand-in game server on its own.

#include <charconv>
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Platform/System/CommandLine.hpp"
#include "Platform/System/ShippedData.hpp"
#include "server/GameServer.hpp"

namespace quenzy::server {
namespace {

constexpr const char* CREDENTIAL_VARIABLE = "QUENZY_SERVER_CREDENTIAL";
constexpr const char* DEFAULT_ADDRESS = "127.0.0.1:8080";

// Splits at the last colon, so that the colons of an IPv6 address stay in the host: "[::1]:8080"
// gives host "::1" and port 8080.
void setAddress(ServerOptions& options, std::string_view address) {
    const std::size_t colon = address.rfind(':');
    const std::string_view digits = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    // Without a colon there are no digits, which from_chars reports as an error, as it does a port
    // above 65535. The check of `end` refuses trailing characters, as in "80x". Port 0 passes.
    if (colon == 0 || error != std::errc() || end != digits.end()) {
        throw std::invalid_argument(fmt::format("--listen: expected HOST:PORT, such as {}", DEFAULT_ADDRESS));
    }
    const std::string_view host = address.substr(0, colon);
    options.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    options.port = port;
}

std::string credential() {
    const char* value = std::getenv(CREDENTIAL_VARIABLE);
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(fmt::format("set {} to the credential, user:password", CREDENTIAL_VARIABLE));
    }
    return value;
}

/// The signals are blocked before the server starts, so that its threads leave them to this one.
void serveUntilSignal(const ServerOptions& options) {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask, and sigwait() needs the signals blocked. Unblocked, they
    // would by default end the process at once, without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const GameServer server(options);
    // The port is asked of the server, since the options may hold 0.
    fmt::print("Listening on {}:{}\n", options.host, server.port());
    // Output to a pipe or a file is buffered in full, so without the flush a program waiting for
    // this line would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}

int run(int argc, char** argv) {
    ServerOptions options;
    std::string address = DEFAULT_ADDRESS;
    CLI::App command("The stand-in game server of Orvalt Quenzy.", "quenzy-server");
    command.add_option("--data-dir", options.dataDir, "Holds the records, the vouchers and the promotions")
        ->type_name("DIR")
        ->required();
    command.add_option("--listen", address, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    command.footer(fmt::format("The credential (user:password) comes from the environment variable {}.",
                               CREDENTIAL_VARIABLE));
    // A status means that the command line has already settled how the program ends.
    if (const auto status = command_line::parse(command, argc, argv)) {
        return *status;
    }
    try {
        // Only a bad address is reported as a usage error; a missing credential is thrown on to
        // main().
        setAddress(options, address);
    } catch (const std::invalid_argument& error) {
        return command_line::usageError(command.get_name(), error.what());
    }
    // Read after the command line, so that a run which ends there does not need the variable.
    options.credential = credential();
    options.contentDir = shippedDataFolder() / "content";
    serveUntilSignal(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quenzy::server

// Catching here also makes sure that the stack is unwound, so destructors run before the failure
// status is returned.
int main(int argc, char** argv) {
    try {
        return quenzy::server::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenzy-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
