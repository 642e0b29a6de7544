/*
 * Builds the overlay and then the slides on it. Once closed, it drops them in reverse order, as
 * the slides use the overlay's nodes, and then reports.
 */
#include "Lobby/HelpScreen/HelpScreen.hpp"

#include "Lobby/HelpScreen/HelpMessage.hpp"

namespace quenzy {

void HelpScreen::showHelpScreen(const GameCoreFiles& gameCoreRes) {
    overlay_.emplace(gameCoreRes, Overlay::Setup{.logo = gameCoreRes.helpScreen.orvaltlogo,
                                                 .onClosed = [this] { destroy(); }});
    slides_.emplace(*overlay_, gameCoreRes);
}

void HelpScreen::destroy() {
    slides_.reset();
    overlay_.reset();
    HelpMessage::dispatchMessage(HelpMessage::Id::helpClose);
}

}  // namespace quenzy
