#pragma once

namespace quenzy {

/// Every file of the title that was asked for is in place: build it.
struct LoadingComplete {};

/// The player leaves a title, or its content could not be had: bring the lobby back.
struct SetActiveSplashScreen {};

}  // namespace quenzy
