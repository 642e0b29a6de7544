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
constexpr Vec2 EMBLEM_CENTRE{610, 270};

void addTexts(Group& group) {
    const auto write = [&](float y, std::string line, float size = 20) {
        group.make<Text>(std::move(line), TextStyle{Font::System, size}, Vec2{LEFT_MARGIN, y});
    };
    const Maker& maker = Globals::settings().maker;
    write(50, "Orvalt Quenzy", 30);
    write(90, fmt::format("Version {}", GLOBAL_APP_VERSION));
    write(150, maker.company);
    write(180, maker.webSite);
    write(210, maker.supportAddress);
    write(270, maker.copyright);
    write(300, maker.company);
}

void writeToSupport() {
    const DeviceFacts& facts = Device::getInstance().facts();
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
    overlay_->group().make<Image>(gameCoreRes.infoScreen.logoCrate)->setPosition(EMBLEM_CENTRE);
    addTexts(overlay_->group());
    addButtons(gameCoreRes);
}

void InfoScreen::addButtons(const GameCoreFiles& gameCoreRes) {
    const auto& files = gameCoreRes.infoScreen;
    overlay_->addButton(files.buttonHelp, {LEFT_MARGIN, HELP_Y},
                        [this, &gameCoreRes] { helpScreen_.showHelpScreen(gameCoreRes); });
    overlay_->addButton(files.buttonContactUs, {LEFT_MARGIN, CONTACT_Y}, writeToSupport);

    const auto licence = overlay_->addButton(files.buttonEULA, {LEFT_MARGIN, BOTTOM_ROW_Y}, openLicence);
    licence->setVisible(!Device::getInstance().facts().isIphoneOs());

    const Vec2 redeemCorner{Stage::WIDTH - licence->width() - RIGHT_MARGIN, BOTTOM_ROW_Y};
    overlay_->addButton(files.buttonRedeemVoucher, redeemCorner,
                        [this, &gameCoreRes] { voucherScreen_.showRedeemVoucherScreen(gameCoreRes); });
}

void InfoScreen::destroy() {
    overlay_.reset();
    InfoMessage::dispatchMessage(InfoMessage::Id::infoClose);
}

}  // namespace quenzy
