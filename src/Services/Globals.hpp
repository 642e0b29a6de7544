#pragma once

#include "Platform/Core/Singleton.hpp"
#include "Services/AppSettings.hpp"

namespace quenzy {

/// Names the app's folder on the game server, and goes with every report.
inline constexpr std::string_view GLOBAL_APP_VERSION = "1.5.1";
inline constexpr bool GLOBAL_DEBUG_MODE = false;

/// The app-wide values of the running app.
class Globals : public Singleton<Globals> {
public:
    explicit Globals(AppSettings settings) : settings_(std::move(settings)) {}

    static const AppSettings& settings() { return getInstance().settings_; }
    static const ServerAddress& server() { return settings().server; }
    /// The value of the "Authorization" header for the game server. Never print it.
    static std::string GLOBAL_UP();

    /// The sign of drag movements: 1, or -1 while the stage is turned upside down.
    static float GLOBAL_LANDSCAPE_MULTI() { return getInstance().landscapeMulti_; }

private:
    friend class RotationFix;

    AppSettings settings_;
    float landscapeMulti_ = 1;
};

}  // namespace quenzy
