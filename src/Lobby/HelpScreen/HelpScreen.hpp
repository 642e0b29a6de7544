#pragma once

#include "Lobby/HelpScreen/SlideShow.hpp"

namespace quenzy {

/// The overlay that explains the game in six slides. It is opened from the About overlay.
class HelpScreen {
public:
    /// Opens on the first slide, and ends with `helpClose`.
    void showHelpScreen(const GameCoreFiles& gameCoreRes);

private:
    void destroy();

    std::optional<Overlay> overlay_;
    std::optional<SlideShow> slides_;
};

}  // namespace quenzy
