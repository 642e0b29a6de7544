#pragma once

namespace quenzy {

/// Registers one benchmark per downloadable title whose content has been built: each verifies the
/// complete title, as the game does before it opens one, and reports the verifications per second.
void registerVerifyBenchmarks();

}  // namespace quenzy
