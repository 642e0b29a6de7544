#pragma once

#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// Announces this installation to the game server, unless the server has confirmed it before.
/// Constructing one does it all; keep it so that it hears the reply.
class RegisterDevice {
public:
    RegisterDevice();

    static bool isDeviceRegistered();

private:
    void registerDevice();
    static void createRegistrationFile();

    Scope scope_;
};

}  // namespace quenzy
