/*
 * Lays out the About overlay: the plate first, then the texts on it, then four buttons. Help and
 * vouchers open overlays of their own, kept as members here, while feedback and licence hand an
 * address to the device. Closing frees the overlay and then sends the message.
 */
#include "Lobby/InfoScreen/InfoScreen.hpp"

#include <fmt/format.h>

#include "Lobby/InfoScreen/InfoMessage.hpp"
#include "Platform/Net/Url.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Globals.hpp"

namespace quenzy {
namespace {

constexpr float LEFT_MARGIN = 50;
constexpr float RIGHT_MARGIN = 25;
constexpr float HELP_Y = 360;
constexpr float CONTACT_Y = 440;
constexpr float BOTTOM_ROW_Y = 520;
/// The plate that the lines stand on, clear of the exit button and the maker's logo.
constexpr Vec2 PANEL_CORNER{25, 42};
constexpr TextOutline EDGE{{10, 4, 24, 220}, 1.5F};
constexpr Color TITLE_INK{255, 217, 90};
constexpr Color LINE_INK{236, 226, 255};

// Each line has a fixed height on the stage, so the values from the settings must each fit on one
// line.
void addTexts(Group& group) {
    const auto write = [&](float y, std::string line, float size = 20, Color ink = LINE_INK) {
        group.make<Text>(std::move(line),
                         TextStyle{.font = Font::System, .size = size, .color = ink, .outline = EDGE},
                         Vec2{LEFT_MARGIN, y});
    };
    const Maker& maker = Globals::settings().maker;
    write(50, "Orvalt Quenzy", 30, TITLE_INK);
    write(90, fmt::format("Version {}", GLOBAL_APP_VERSION));
    write(150, maker.company);
    write(180, maker.webSite);
    write(210, maker.supportAddress);
    write(270, maker.copyright);
    write(300, maker.company);
}

void writeToSupport() {
    const DeviceFacts& facts = Device::getInstance().facts();
    // This line may hold blanks or signs such as "&" that would break up the address, so it is
    // escaped below. The rest of the body is already written in escaped form, with %0A for a line
    // break.
    const std::string deviceLine = fmt::format("{} {} {} CN {} v{}", facts.model, facts.platformName,
                                               facts.platformVersion, facts.deviceId, GLOBAL_APP_VERSION);
    Device::getInstance().openUrl(fmt::format("mailto:{}?subject=Feedback&body=Hello%20Orvalt,...%0A%0A%0A{}",
                                              Globals::settings().maker.supportAddress,
                                              urlEscape(deviceLine)));
}

void openLicence() {
    Device::getInstance().openUrl(Globals::server().url("/support/EULA.html"));
}

}  // namespace

void InfoScreen::showInfoScreen(const GameCoreFiles& gameCoreRes) {
    overlay_.emplace(gameCoreRes, Overlay::Setup{.logo = gameCoreRes.infoScreen.orvaltlogo,
                                                 .onClosed = [this] { destroy(); }});
    overlay_->group().make<Image>(gameCoreRes.infoScreen.logoCrate, PANEL_CORNER);
    addTexts(overlay_->group());
    addButtons(gameCoreRes);
}

void InfoScreen::addButtons(const GameCoreFiles& gameCoreRes) {
    const auto& files = gameCoreRes.infoScreen;
    // The resources are captured by reference and used at the tap, so they must outlive the
    // overlay.
    overlay_->addButton(files.buttonHelp, {LEFT_MARGIN, HELP_Y},
                        [this, &gameCoreRes] { helpScreen_.showHelpScreen(gameCoreRes); });
    overlay_->addButton(files.buttonContactUs, {LEFT_MARGIN, CONTACT_Y}, writeToSupport);

    const auto licence = overlay_->addButton(files.buttonEULA, {LEFT_MARGIN, BOTTOM_ROW_Y}, openLicence);
    // Hidden rather than left out on iPhone OS, because the next button takes its place from this
    // one's width.
    licence->setVisible(!Device::getInstance().facts().isIphoneOs());

    // The licence picture's width stands in for the voucher picture's, so the two must be equally
    // wide for the right margin to hold.
    const Vec2 redeemCorner{Stage::WIDTH - licence->width() - RIGHT_MARGIN, BOTTOM_ROW_Y};
    overlay_->addButton(files.buttonRedeemVoucher, redeemCorner,
                        [this, &gameCoreRes] { voucherScreen_.showRedeemVoucherScreen(gameCoreRes); });
}

void InfoScreen::destroy() {
    // The overlay is gone before the message is sent, so a receiver can open the screen again at
    // once.
    overlay_.reset();
    InfoMessage::dispatchMessage(InfoMessage::Id::infoClose);
}

}  // namespace quenzy
