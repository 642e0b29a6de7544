#pragma once

#include <memory>
#include <optional>

#include "Lobby/Common/Overlay.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Ui/TextField.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy {

/// The form in which the player types a voucher code from the support team. The game server checks
/// the code; what it grants is booked even when the reply comes after the form has closed.
class RedeemVoucherScreen {
public:
    /// Opening it again replaces the form that is open.
    void showRedeemVoucherScreen(const GameCoreFiles& gameCoreRes);
    /// Sends the typed code; an empty field only asks for one.
    void startRedeemVoucher();

    void setSuccessResult(const std::string& text);
    void setErrorResult(const std::string& text);

    bool isOpen() const { return form_.has_value(); }

private:
    struct Form {
        Form(const GameCoreFiles& gameCoreRes, Overlay::Setup setup)
            : overlay(gameCoreRes, std::move(setup)) {}

        Overlay overlay;
        std::shared_ptr<TextField> txtVoucherCode;
        std::shared_ptr<Text> textResult;
        /// Where the result may stand: below the explanation, on the plate.
        Rect resultArea;
    };

    void build(const GameCoreFiles& gameCoreRes);
    /// Takes the field away at once, before the overlay slides the form out.
    void closeVoucherScreen();
    void showResult(const std::string& text, Color color);

    std::optional<Form> form_;
    /// Dies with the form, which hears no reply after that.
    std::optional<Scope> formScope_;
};

}  // namespace quenzy
