#pragma once

#include <functional>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/System/FileRef.hpp"
#include "Services/Util/VerticalScroll.hpp"

namespace quenzy {

/// The button that ends Tarnekh's bonus game. It rises once the award has had time to be read, takes
/// one tap, and sinks away.
class OkButton {
public:
    OkButton(VerticalScroll& page, const FileRef& picture, std::function<void()> onTap);

private:
    void awaitTap();
    void sink();

    std::function<void()> onTap_;
    Owned<Node> picture_;
    Scope scope_;
};

}  // namespace quenzy
