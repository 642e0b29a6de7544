#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

struct GameCoreFiles;
struct Product;

/// The shop's screen. It takes all input while it is there, and closes only by its exit button.
class ProductList {
public:
    struct Actions {
        std::function<void(const Product&)> onChoose;
        /// The exit button has been tapped.
        std::function<void()> onClosing;
        /// It has faded out and is to be destroyed.
        std::function<void()> onClosed;
    };

    ProductList(const GameCoreFiles& files, Actions actions);

    /// Has the texts of the rows set beside the frame loop, ahead of the list.
    static void prepareTexts();

private:
    void addBackdrop(const GameCoreFiles& files);
    void addTable();
    void addSpinningCoin(const GameCoreFiles& files);
    void close();

    Actions actions_;
    Owned<Group> purchaseDG_;
    Handle exitListener_;
    Handle fade_;
    Scope scope_;
};

}  // namespace quenzy
