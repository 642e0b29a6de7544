/*
 * Builds one modal alert from shapes and text, and turns its button clicks and the back key into a
 * single callback. The buttons are made first, because their row can widen the plate. The words
 * are then wrapped to that width, the buttons go beneath them, and the height that results sizes
 * the panel. The content is laid out around x = 0, with y running down from the plate's top edge.
 */
#include "Platform/Ui/AlertBox.hpp"

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Ui/Button.hpp"
#include "Platform/Ui/DialogLook.hpp"

namespace quenzy {
namespace {

using Buttons = std::vector<std::shared_ptr<Node>>;

constexpr float MIN_WIDTH = 440;
constexpr float PADDING = 30;
constexpr float GAP = 14;
constexpr Size LARGEST{Stage::WIDTH - 24, Stage::HEIGHT - 24};

constexpr TextStyle TITLE{Font::ChicaMono, 32, {255, 214, 90}, {}, Align::Centre, true};
constexpr TextStyle MESSAGE{Font::System, 20, {240, 234, 255}, {}, Align::Centre};
constexpr TextStyle LABEL{.font = Font::ChicaMono, .size = 24, .embossed = true};

constexpr Size SMALLEST_BUTTON{150, 52};
constexpr float BUTTON_RIM = 2.5F;
constexpr float LABEL_MARGIN = 26;
constexpr Gradient FIRST_BUTTON{{104, 214, 62}, {20, 122, 22}};
constexpr Gradient OTHER_BUTTON{{86, 168, 255}, {16, 70, 184}};
constexpr Gradient GLOSS{{255, 255, 255, 130}, {255, 255, 255, 14}};

constexpr float OPENING_SCALE = 0.9F;
constexpr Millis OPENING_TIME = 160ms;

// The button is drawn around its own origin, so its position is its middle. Short labels get the
// smallest width and longer ones grow it: a text 90 wide gives 150, one of 100.4 gives 101 + 52 =
// 153.
std::shared_ptr<Node> makeButton(const std::string& label, Gradient fill) {
    const auto text = std::make_shared<Text>(label, LABEL);
    const float width = std::max(std::ceil(text->width()) + 2 * LABEL_MARGIN, SMALLEST_BUTTON.width);
    const float radius = SMALLEST_BUTTON.height / 2;
    const Rect area{-width / 2, -radius, width, 2 * radius};

    const auto button = std::make_shared<Group>();
    addPlate(*button, area, fill, radius, BUTTON_RIM);
    addSlab(*button, {area.x + radius / 2, area.y + 2 * BUTTON_RIM, width - radius, radius * 0.75F}, GLOSS,
            radius);
    button->add(text)->setPosition({});
    return button;
}

Buttons makeButtons(const std::vector<std::string>& labels) {
    Buttons buttons;
    for (const std::string& label : labels) {
        buttons.push_back(makeButton(label, buttons.empty() ? FIRST_BUTTON : OTHER_BUTTON));
    }
    return buttons;
}

// Starts one gap short, so that n buttons count n - 1 gaps: two of 150 give -14 + 164 + 164 = 314.
// An empty row gives -14, which the constructor's minimum width absorbs.
float widthOfRow(const Buttons& buttons) {
    float width = -GAP;
    for (const auto& button : buttons) {
        width += button->width() + GAP;
    }
    return width;
}

}  // namespace

AlertBox::AlertBox(const Alert& alert, const OnClose& onClose) : root_(Stage::modalLayer()->make<Group>()) {
    const Buttons buttons = makeButtons(alert.buttons);
    const float width = std::max(widthOfRow(buttons), MIN_WIDTH);
    // The inner call runs first, so the words are in place before the buttons, which start 21
    // below the message.
    const float bottom = addButtons(buttons, addWords(alert, width) + 1.5F * GAP);
    present({width + 2 * PADDING, bottom + PADDING});

    for (int number = 1; const auto& button : buttons) {
        // The callback is copied into each listener, because the constructor's reference does not
        // last until a click.
        addButton(scope_, *button, {.onClick = [onClose, number] { onClose(number); }});
        ++number;
    }
    // Answers true for each key, though back is the only one that closes the box.
    Input::getInstance().modalKeyListeners().connect(scope_.bind([onClose](Key key) {
        if (key == Key::back) {
            onClose(std::nullopt);
        }
        return true;
    }));
}

float AlertBox::addWords(const Alert& alert, float width) {
    const auto addText = [&](const std::string& words, TextStyle style, float top) {
        style.wrapWidth = width;
        return content_->make<Text>(words, style, Vec2{-width / 2, top})->bounds().bottom();
    };
    const float ruleTop = std::round(addText(alert.title, TITLE, PADDING - GAP / 2) + GAP / 2);
    addSlab(*content_, {-width / 2, ruleTop, width, 2}, GOLD, 0)->setAlpha(0.5F);
    return std::round(addText(alert.message, MESSAGE, ruleTop + 1.5F * GAP));
}

float AlertBox::addButtons(const Buttons& buttons, float top) {
    // Centres the row on x = 0. Two buttons of 150 start at -157, which puts their middles at -82
    // and 82.
    float left = -widthOfRow(buttons) / 2;
    for (const auto& button : buttons) {
        content_->add(button)->setPosition({left + button->width() / 2, top + SMALLEST_BUTTON.height / 2});
        left += button->width() + GAP;
    }
    return buttons.empty() ? top : top + SMALLEST_BUTTON.height;
}

void AlertBox::present(Size size) {
    const auto veil = addVeil(*root_);
    veil->setAlpha(0);
    scope_.tween(veil, {.alpha = 1}, OPENING_TIME);

    const auto plate = root_->make<Group>();
    addPanel(*plate, {-size.width / 2, -size.height / 2, size.width, size.height});
    // Moves the content's origin from the plate's middle to its top edge. The plate's own origin
    // stays in the middle, so it grows from there as it opens.
    plate->add(content_)->setY(-size.height / 2);
    plate->setPosition(Stage::AREA.centre());

    // Shrinks a plate that is too large and leaves others at full size. One twice as high as the
    // limit gets 0.5 and opens from 0.45.
    const float fit = std::min({LARGEST.width / size.width, LARGEST.height / size.height, 1.0F});
    plate->setScale(OPENING_SCALE * fit);
    scope_.tween(plate, {.scale = fit}, OPENING_TIME, Easing::OutQuad);
}

}  // namespace quenzy
