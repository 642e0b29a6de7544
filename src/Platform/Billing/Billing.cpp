/*
 * Writes epoch seconds as UTC text, with the year after the zone.
 */
#include "Platform/Billing/Billing.hpp"

#include <fmt/chrono.h>

namespace quenzy {

std::string StoreTransaction::formatDate(std::int64_t epochSeconds) {
    return fmt::format("{:%a %b %d %H:%M:%S} UTC {:%Y}", fmt::gmtime(epochSeconds),
                       fmt::gmtime(epochSeconds));
}

}  // namespace quenzy
