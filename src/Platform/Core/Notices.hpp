#pragma once

namespace quenzy {

// What the platform tells the app. Hear them with `Scope::listen`.

/// The app is going out of sight. Frames and the game clock stand still until it resumes.
struct AppSuspended {};
struct AppResumed {};
/// The app is about to end: save now.
struct AppExiting {};
/// Follows `AppExiting` once everybody has saved: close what was saved to.
struct AppExited {};
struct MemoryWarning {};
struct DeviceShaken {};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

struct OrientationChanged {
    Orientation type;
};

}  // namespace quenzy
