#pragma once

namespace quenzy {

/// Every file of the title that was asked for is in place: build it.
struct LoadingComplete {};

/// A download has brought the last of the title's files, seconds before `LoadingComplete` follows it
/// (the download window shows its outcome first): time to decode the title's pictures ahead.
struct ContentDownloaded {};

/// The player leaves a title, or its content could not be had: bring the lobby back.
struct SetActiveSplashScreen {};

}  // namespace quenzy
