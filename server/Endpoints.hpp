#pragma once

#include <filesystem>
#include <map>

#include "server/Records.hpp"

namespace quenzy::server {

/// The fields of a form or a query.
using Fields = std::map<std::string, std::string>;

enum class Status { badRequest = 400, unauthorized = 401, notFound = 404, tooLarge = 413, serverError = 500 };

struct Reply {
    /// An error page whose title begins with the status, which is how the game recognises one.
    static Reply failure(Status status);

    std::string contentType;
    std::string body;
    int status = 200;
};

/// What the server answers on each of its paths. Safe to call from several threads.
class Endpoints {
public:
    /// One voucher to a line: its code, its credits and its collect bonus. Read anew for every request.
    static constexpr std::string_view VOUCHER_FILE = "vouchers.txt";

    Endpoints(std::filesystem::path dataDir, std::filesystem::path contentDir);

    Reply registerDevice(const Fields& form);
    Reply recordStatistics(const Fields& form);
    Reply recordError(const Fields& form);
    Reply redeemVoucher(const Fields& form);
    Reply reportScore(const Fields& form);

    Reply leaderboardPage(const Fields& query);
    static Reply casinoPage(const Fields& query);
    static Reply licencePage();
    Reply promotionFile(const std::string& name) const;
    Reply contentFile(const std::string& folder, const std::string& name) const;

private:
    std::filesystem::path dataDir_;
    std::filesystem::path contentDir_;
    Records records_;
};

}  // namespace quenzy::server
