#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quenzy::server {

struct ServerOptions {
    /// Holds "server.db", "vouchers.txt" and the "Promotions" folder. Created if need be.
    std::filesystem::path dataDir;
    /// Holds one folder of files per downloadable title.
    std::filesystem::path contentDir;
    /// "user:password", asked for on content and on leaderboard reports.
    std::string credential;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
};

/// The stand-in game server. It serves on threads of its own for as long as it lives.
class GameServer {
public:
    /// Throws if it has no credential, cannot use its folder or cannot listen.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// The set-up of the server inside the game: loopback, a free port, a credential made for this
    /// run, and one voucher to try the form with.
    static ServerOptions embedded(const std::filesystem::path& dataDir,
                                  const std::filesystem::path& contentDir);

    int port() const { return port_; }

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    int port_;
};

}  // namespace quenzy::server
