#pragma once

#include "Lobby/SplashScreen/Balance.hpp"
#include "Lobby/SplashScreen/CollectButton.hpp"
#include "Lobby/SplashScreen/GameList.hpp"

namespace quenzy {

/// One build of the lobby's screen: all that it shows, and its ways on and off the stage. It is built
/// on top of the stage and parked to the left of the screen. What its controls do is up to its owner.
class LobbyView {
public:
    struct Buttons {
        std::shared_ptr<Node> buyCredits;
        std::shared_ptr<Node> options;
        std::shared_ptr<Node> locate;
        std::shared_ptr<Node> tournament;
        std::shared_ptr<Node> about;
        std::shared_ptr<Node> exit;
    };

    explicit LobbyView(const GameCoreFiles& gameCoreRes);

    /// Has the pictures of the next build decoded in the background, so that the frame that builds it
    /// need not wait for them.
    static void prefetchPictures(const GameCoreFiles& gameCoreRes);

    const Buttons& buttons() const { return buttons_; }
    const GameList& gameList() const { return gameList_; }
    Balance& balance() { return balance_; }
    CollectButton& collectButton() { return collectButton_; }

    /// Takes its place unseen while the screen fades to black, and is there when the black clears.
    Sequence fadeIn();
    /// A slide takes the place of one that is under way.
    Sequence slideIn();
    Sequence slideOut();

private:
    Sequence slideTo(float x, float alpha);

    Owned<Group> group_;
    Buttons buttons_;
    GameList gameList_;
    std::shared_ptr<Node> bar_;
    Balance balance_;
    CollectButton collectButton_;
    Owned<Node> curtain_;
    Handle slide_;
    Scope scope_;
};

}  // namespace quenzy
