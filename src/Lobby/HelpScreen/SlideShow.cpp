/*
 * Shows one help slide at a time and changes it when an arrow is tapped. One number, counted from
 * 1, decides the picture, the caption and which arrows are visible. Caption and arrows change at
 * once, whereas the picture is swapped in the middle of a fade, when the frame is invisible.
 */
#include "Lobby/HelpScreen/SlideShow.hpp"

#include "Platform/Ui/DialogLook.hpp"

namespace quenzy {
namespace {

constexpr std::array CAPTIONS{
    "Slide the game-thumbnails up and down to select a game.",
    "Slide the game screen to show the paytable and game's rules.",
    "Tap on the winlines/linebet symbol to open the respective screen.",
    "Change the bet and winlines by draging the red knobs.",
    "Activate autoplay by holding down the SPIN button.",
    "Use two fingers to zoom the wintable or game rules.",
};
// Follows the captions by itself, but `loadImage()` lists its pictures by hand: a seventh caption
// needs a seventh picture there, or `at` throws.
constexpr int SLIDE_COUNT = CAPTIONS.size();

constexpr TextStyle CAPTION_STYLE{Font::System, 24};
constexpr Vec2 CAPTION_TOP_CENTRE{400, 540};
constexpr Vec2 LEFT_ARROW_CORNER{2, 200};
constexpr Vec2 RIGHT_ARROW_CORNER{718, 200};
constexpr Millis FADE_TIME = 100ms;
/// The plate under the caption, which hides the About overlay's buttons beneath it.
constexpr Rect CAPTION_PLATE{20, 528, 760, 50};

// The order of making is the order of drawing: the plate comes after the frame, and the caption,
// made later still, stands on the plate.
std::shared_ptr<Group> makeFrame(Group& parent) {
    auto frame = parent.make<Group>();
    addPanel(parent, CAPTION_PLATE);
    return frame;
}

}  // namespace

SlideShow::SlideShow(Overlay& overlay, const GameCoreFiles& gameCoreRes)
    : gameCoreRes_(gameCoreRes),
      frame_(makeFrame(overlay.group())),
      caption_(overlay.group().make<Text>("", CAPTION_STYLE)),
      left_(
          overlay.addButton(gameCoreRes.helpScreen.buttonLeft, LEFT_ARROW_CORNER, [this] { moveImage(-1); })),
      right_(overlay.addButton(gameCoreRes.helpScreen.buttonRight, RIGHT_ARROW_CORNER,
                               [this] { moveImage(1); })) {
    caption_->place(Anchor::TOP_CENTRE, CAPTION_TOP_CENTRE);
    checkArrows();
    updateText();
    loadImage();
}

void SlideShow::moveImage(int step) {
    const int next = currentImageNum_ + step;
    // Keeps the number within 1 to 6, so that both lookups by number - 1 stay in range.
    if (next < 1 || next > SLIDE_COUNT) {
        return;
    }
    currentImageNum_ = next;
    checkArrows();
    updateText();
    // A tap during a fade drops that fade, so that only the newest one goes on to load a picture.
    fade_.cancelAll();
    fade_.tween(frame_, {.alpha = 0}, FADE_TIME)
        .then([this] { loadImage(); })
        .tween(frame_, {.alpha = 1}, FADE_TIME);
}

void SlideShow::checkArrows() {
    left_->setVisible(currentImageNum_ > 1);
    right_->setVisible(currentImageNum_ < SLIDE_COUNT);
}

void SlideShow::updateText() {
    caption_->setText(CAPTIONS.at(currentImageNum_ - 1));
}

void SlideShow::loadImage() {
    const auto& help = gameCoreRes_.helpScreen;
    const std::array slides{&help.s1, &help.s2, &help.s3, &help.s4, &help.s5, &help.s6};
    frame_->removeAll();
    frame_->make<Image>(*slides.at(currentImageNum_ - 1))->setPosition(Stage::AREA.centre());
}

}  // namespace quenzy
