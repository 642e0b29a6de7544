#pragma once

#include <memory>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

class SplashScreen;

/// The logo animation that opens the app. It ends by building the lobby, which it keeps from then on.
class LoadScreen {
public:
    LoadScreen();
    ~LoadScreen();

    /// Null until the animation has got that far.
    SplashScreen* lobby() const { return lobby_.get(); }

private:
    void handOver();

    Owned<Group> group_;
    std::unique_ptr<SplashScreen> lobby_;
    Scope scope_;
};

}  // namespace quenzy
