/*
 * Builds the gamble's buttons and amounts and turns presses into messages. The colour buttons also
 * light a glow and store the choice, which the screen reads back through chosen(); the take
 * buttons just send their message. The pictures are split between two groups: the take buttons and
 * the amount sit in the bar and move with it, while the colour buttons and the zooming copy of the
 * amount belong to the table.
 */
#include "Engine/DoubleUp/GambleControls.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

using Id = DoubleUpMessage::Id;

constexpr Vec2 BLACK_CENTRE{150, 300};
constexpr Vec2 RED_CENTRE{650, 300};
constexpr Vec2 PLATE_FOOT{560, 520};
/// Where take-half stands on take-all, at their left edge.
constexpr Vec2 TAKE_CORNER{660, 520};
constexpr Vec2 AMOUNT_OFFSET{0, 17};
constexpr float AMOUNT_MARGIN = 12;
constexpr float AMOUNT_SIZE = 35;
constexpr float ZOOM_SCALE = 4;
constexpr float ZOOM_ALPHA = 0.3F;
constexpr Millis ZOOM_TIME = 200ms;

std::shared_ptr<Image> placed(Group& parent, const FileRef& file, Anchor anchor, Vec2 position) {
    auto image = parent.make<Image>(file);
    image->place(anchor, position);
    return image;
}

}  // namespace

// makeAmount() reads bar_ and plate_, so both must be set up before nextWin_. The glows are placed
// before the colour buttons, which puts them behind.
GambleControls::GambleControls(Group& bar, Group& table, const GameCoreFiles& res)
    : bar_(bar),
      click_(res.audioPathGameUi.buttonClick),
      glows_(placed(table, res.doubleUp.glowBlack, Anchor::CENTRE, BLACK_CENTRE),
             placed(table, res.doubleUp.glowRed, Anchor::CENTRE, RED_CENTRE)),
      plate_(placed(bar, res.doubleUp.buttonNextWin, Anchor::BOTTOM_CENTRE, PLATE_FOOT)),
      nextWin_(makeAmount(bar, Credits::zero())) {
    const auto& files = res.doubleUp;
    addColourButton(*placed(table, files.black, Anchor::CENTRE, BLACK_CENTRE), CardColour::black, Id::black);
    addColourButton(*placed(table, files.red, Anchor::CENTRE, RED_CENTRE), CardColour::red, Id::red);
    addTakeButton(*placed(bar, files.buttonTakeHalf, Anchor::BOTTOM_LEFT, TAKE_CORNER), Id::takeHalf);

    // The black plate keeps the panel's spin button from showing through.
    const auto takeAll = placed(bar, files.buttonTakeAll, Anchor::TOP_LEFT, TAKE_CORNER);
    bar.make<Rectangle>(takeAll->bounds(), BLACK);
    // The rectangle takes its size from the picture and so is made after it; without this call it
    // would cover the button.
    takeAll->toFront();
    addTakeButton(*takeAll, Id::takeAll);
    // Last, so that the enlarged copy of the next win passes over the plates and the buttons.
    zoom_ = table.make<Group>();
}

void GambleControls::setNextWinAnimated(Credits value) {
    const auto copy = makeAmount(*zoom_, value);
    copy->setAlpha(ZOOM_ALPHA);
    copy->setScale(ZOOM_SCALE);
    scope_.tween(copy, {.alpha = 1, .scale = 1}, ZOOM_TIME).then([this, value, copy] {
        // The old amount stays until the copy has shrunk onto it from four times its size; then
        // the value is set and the copy goes.
        setNextWin(value);
        copy->removeSelf();
    });
}

void GambleControls::addColourButton(Node& button, CardColour colour, Id id) {
    const auto choose = [this, colour, id] {
        // Set before the message goes out, for the screen reads the choice when it is told to turn
        // a card.
        chosen_ = colour;
        glows_.show(colour);
        DoubleUpMessage::dispatchMessage(id);
    };
    addClickingButton(button, {.onClick = choose, .dims = false});
}

void GambleControls::addTakeButton(Node& button, Id id) {
    addClickingButton(button, {.onClick = [id] { DoubleUpMessage::dispatchMessage(id); }});
}

void GambleControls::addClickingButton(Node& node, Button button) {
    button.onPress = [this] { AudioManager::play(click_); };
    addButton(scope_, node, std::move(button));
}

std::shared_ptr<Text> GambleControls::makeAmount(Group& parent, Credits value) const {
    auto text = parent.make<Text>(fmt::format("{}", value),
                                  TextStyle{.font = Font::UnispaceBold, .size = AMOUNT_SIZE});
    text->setMaxWidth(plate_->width() - 2 * AMOUNT_MARGIN);
    // The bar and the layer above it share one parent.
    const Vec2 shift = &parent == &bar_ ? Vec2{} : bar_.position();
    // Outside the bar, the bar's own offset has to be added: with the bar at y 80, the text moves
    // down by 80 to land on the plate.
    text->place(Anchor::CENTRE, plate_->bounds().centre() + AMOUNT_OFFSET + shift);
    return text;
}

}  // namespace quenzy
