/*
 * Puts a form for voucher codes on an overlay and shows the answer on the same plate. `build()`
 * works from top to bottom, since the field begins where its label ends, and the result below the
 * explanation. The field shows up when the slide-in is done and is removed as closing starts. A
 * tap on the button sends the code to the voucher service, and the answer comes back through
 * `formScope_` to be written in green or red.
 */
#include "Lobby/InfoScreen/RedeemVoucherScreen.hpp"

#include "Platform/Ui/Button.hpp"
#include "Platform/Ui/DialogLook.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Online/Vouchers.hpp"

namespace quenzy {
namespace {

constexpr float MASK_ALPHA = 0.9F;
/// The plate that the form stands on, clear of the exit button, and above the Redeem button.
constexpr Rect PANEL{30, 92, 740, 400};
constexpr float LEFT_MARGIN = 60;
constexpr float RIGHT_MARGIN = 25;
constexpr float TITLE_Y = 112;
constexpr float CODE_Y = 172;
constexpr float FIELD_HEIGHT = 40;
constexpr float EXPLANATION_Y = 240;
constexpr float RESULT_GAP = 24;
constexpr float BOTTOM_MARGIN = 20;
constexpr float PANEL_PADDING = 16;
constexpr float TEXT_SIZE = 20;
constexpr float SMALLEST_RESULT_SIZE = 12;
constexpr Color SUCCESS{0, 255, 0};
constexpr Color FAILURE{255, 0, 0};
constexpr Color GOLD_INK{255, 217, 90};

constexpr std::string_view EXPLANATION =
    "Use this form to redeem credit vouchers you have received from Orvalt Quenzy's support team. Codes can "
    "only be used once. You need an active Internet connection to redeem a voucher.";

}  // namespace

void RedeemVoucherScreen::showRedeemVoucherScreen(const GameCoreFiles& gameCoreRes) {
    // The scope goes before the form, so that an answer still on its way finds neither the old
    // form nor the new one.
    formScope_.reset();
    form_.reset();
    formScope_.emplace();
    build(gameCoreRes);
}

void RedeemVoucherScreen::closeVoucherScreen() {
    // The field gives up the focus while it is still in the group, and both happen before the
    // slide-out begins.
    form_->txtVoucherCode->blur();
    form_->txtVoucherCode->removeSelf();
}

void RedeemVoucherScreen::build(const GameCoreFiles& gameCoreRes) {
    Overlay::Setup setup{
        .maskAlpha = MASK_ALPHA,
        .onOpened =
            [this] {
                form_->txtVoucherCode->setVisible(true);
                form_->txtVoucherCode->focus();
            },
        .onClosing = [this] { closeVoucherScreen(); },
        .onClosed =
            [this] {
                form_.reset();
                formScope_.reset();
            },
    };
    form_.emplace(gameCoreRes, std::move(setup));
    Overlay& overlay = form_->overlay;
    Group& group = overlay.group();
    // Leaves the same margin on both sides within the plate: 770 - 60 - 30 = 680.
    const float textWidth = PANEL.right() - LEFT_MARGIN - (LEFT_MARGIN - PANEL.x);
    addPanel(group, PANEL);

    group.make<Text>("Redeem Credits Voucher", TextStyle{Font::SystemBold, 30, GOLD_INK},
                     Vec2{LEFT_MARGIN, TITLE_Y});
    const auto label =
        group.make<Text>("Voucher Code: ", TextStyle{Font::System, TEXT_SIZE}, Vec2{LEFT_MARGIN, CODE_Y});
    // Centres the label on the field's height, at y = 172 + 20 = 192.
    label->place(Anchor::CENTRE_LEFT, {LEFT_MARGIN, CODE_Y + FIELD_HEIGHT / 2});
    const auto field = group.make<TextField>(TextField::Options{
        .area = {label->bounds().right(), CODE_Y, Stage::WIDTH / 2, FIELD_HEIGHT}, .fontSize = TEXT_SIZE});
    field->setVisible(false);
    form_->txtVoucherCode = field;

    const auto explanation = group.make<Text>(
        std::string(EXPLANATION), TextStyle{.font = Font::System, .size = TEXT_SIZE, .wrapWidth = textWidth},
        Vec2{LEFT_MARGIN, EXPLANATION_Y});

    const auto redeem = group.make<Image>(gameCoreRes.infoScreen.buttonRedeemVoucher);
    redeem->place(Anchor::BOTTOM_RIGHT, {Stage::WIDTH - RIGHT_MARGIN, Stage::HEIGHT - BOTTOM_MARGIN});
    // Built directly and not with `clickButton`, so it has no sound on the press. The overlay
    // still turns it off while closing.
    overlay.addButton(*redeem, Button{.onClick = [this] { startRedeemVoucher(); }, .clicksOnCancel = true});

    const float resultTop = explanation->bounds().bottom() + RESULT_GAP;
    // The room for the answer ends at the plate's padding, at y = 492 - 16 = 476, and its top
    // moves with the height of the wrapped explanation.
    form_->resultArea = {LEFT_MARGIN, resultTop, textWidth, PANEL.bottom() - PANEL_PADDING - resultTop};
    form_->textResult =
        group.make<Text>("", TextStyle{.font = Font::System, .size = TEXT_SIZE, .wrapWidth = textWidth},
                         form_->resultArea.topLeft());
}

void RedeemVoucherScreen::startRedeemVoucher() {
    const std::string code = form_->txtVoucherCode->text();
    // Only an empty field is caught here. Anything else, blanks included, goes to the service as
    // typed.
    if (code.empty()) {
        Dialogs::getInstance().showAlert(
            {"Missing input", "Please enter the voucher code in the text field.", {"Ok"}});
        return;
    }
    Vouchers::getInstance().redeem(code, formScope_->bind([this](const Vouchers::Outcome& outcome) {
        if (outcome.isSuccess) {
            setSuccessResult(outcome.text);
        } else {
            setErrorResult(outcome.text);
        }
    }));
}

void RedeemVoucherScreen::setSuccessResult(const std::string& text) {
    showResult(text, SUCCESS);
}

void RedeemVoucherScreen::setErrorResult(const std::string& text) {
    showResult(text, FAILURE);
}

/// A long reason from the server is set in smaller type until it fits on the plate, above the Redeem button.
void RedeemVoucherScreen::showResult(const std::string& text, Color color) {
    const Rect& area = form_->resultArea;
    Group& group = form_->overlay.group();
    // The former answer is taken out first, or the new one would be drawn over it.
    form_->textResult->removeSelf();
    float size = TEXT_SIZE;
    std::shared_ptr<Text> result;
    // Tries the sizes 20, 19 and so on down to 12 and stops at the first that fits. The body runs
    // at least once, so there is a text even if none fits.
    do {
        result = std::make_shared<Text>(
            text, TextStyle{.font = Font::System, .size = size, .color = color, .wrapWidth = area.width},
            area.topLeft());
        size -= 1;
    } while (result->height() > area.height && size >= SMALLEST_RESULT_SIZE);
    // Too tall even at size 12, the text is scaled as a whole: a height of 300 in an area of 150
    // gives 0.5. It is placed again afterwards, so that its top left corner sits on the area's.
    if (result->height() > area.height) {
        result->setScale(area.height / result->height());
        result->place(Anchor::TOP_LEFT, area.topLeft());
    }
    // Only the final try joins the group, and it is kept so that the next answer can remove it.
    group.add(result);
    form_->textResult = result;
}

}  // namespace quenzy
