#pragma once

#include "Lobby/Common/Overlay.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {

/// The help slides with their captions, and the two arrows that leaf through them.
class SlideShow {
public:
    SlideShow(Overlay& overlay, const GameCoreFiles& gameCoreRes);

private:
    void moveImage(int step);
    void checkArrows();
    void updateText();
    void loadImage();

    const GameCoreFiles& gameCoreRes_;
    int currentImageNum_ = 1;
    /// Holds the one slide that is loaded, and does the fading.
    std::shared_ptr<Group> frame_;
    std::shared_ptr<Text> caption_;
    std::shared_ptr<Image> left_;
    std::shared_ptr<Image> right_;
    Scope fade_;
};

}  // namespace quenzy
