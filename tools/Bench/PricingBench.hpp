#pragma once

#include <string_view>
#include <vector>

namespace quenzy {

/// The titles whose spins the pricing benchmark prices: each plays 25 lines.
std::vector<std::string_view> pricedTitles();

/// Registers one benchmark per priced title; each reports the spins priced per second.
void registerPricingBenchmarks();

}  // namespace quenzy
