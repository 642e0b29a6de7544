#pragma once

#include "server/Records.hpp"

/// The HTML of the server. No text from outside gets into a page: only numbers and digests do.
namespace quenzy::server::pages {

std::string failure(int status);
std::string licence();
std::string leaderboard(const std::vector<Score>& best, const std::string& player,
                        std::optional<std::int64_t> rank);
/// A few made-up casinos around a position. Each link names its casino in the form that the game reads.
std::string casinosNear(double latitude, double longitude);

}  // namespace quenzy::server::pages
