#pragma once

#include "Lobby/Common/Overlay.hpp"

namespace quenzy {

/// A labelled switch of the options overlay: green while it is on, red while it is off.
class Toggle {
public:
    /// Reaches to the right from the middle of its left edge, which lies at (0, `y`).
    Toggle(Overlay& overlay, const GameCoreFiles& gameCoreRes, std::string label, float y,
           std::function<void()> onClick);

    void show(bool isOn) const;

private:
    std::shared_ptr<Image> red_;
    std::shared_ptr<Image> green_;
};

}  // namespace quenzy
