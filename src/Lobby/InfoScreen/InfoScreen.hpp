#pragma once

#include "Lobby/HelpScreen/HelpScreen.hpp"
#include "Lobby/InfoScreen/RedeemVoucherScreen.hpp"

namespace quenzy {

/// The About overlay: who made the game, and the ways to help, feedback, the licence and vouchers.
class InfoScreen {
public:
    /// Ends with `infoClose`.
    void showInfoScreen(const GameCoreFiles& gameCoreRes);

private:
    void addButtons(const GameCoreFiles& gameCoreRes);
    void destroy();

    std::optional<Overlay> overlay_;
    HelpScreen helpScreen_;
    RedeemVoucherScreen voucherScreen_;
};

}  // namespace quenzy
