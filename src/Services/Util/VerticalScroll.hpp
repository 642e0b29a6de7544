#pragma once

#include <optional>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Services/Util/PageZoom.hpp"

namespace quenzy {

/// An app-wide event: the paytable page has come into view, or has left it.
struct SetWintableTextVisible {
    bool value = false;
};

/// Where an object goes in the stack of a title's page.
enum class Layer {
    none,            ///< On top.
    reels,           ///< At the bottom.
    animation,       ///< Right above the bottom one, so under the background.
    background,      ///< Likewise.
    backgroundRect,  ///< Right above the background.
    winlines,        ///< Right above `backgroundRect`; without one the object is not placed.
    bonusGame,       ///< Right above the background; without one the object is not placed.
    gameUI,          ///< On top, as are the rest.
    bonusGameAnimation,
    bonusGameOkButton,
    doubleUp,
};

/// A title's column of three pages, which the player drags from the game up to the paytable and the rules,
/// and there may zoom into. It hears the touches that no display object has taken.
class VerticalScroll {
public:
    /// The page group is in no parent yet.
    VerticalScroll();

    const std::shared_ptr<Group>& getDG() const { return page_.shared(); }
    /// `top` is the largest offset at which the page rests. It never rests below 0, whatever `bottom` is.
    void setTopBottom(float top, float bottom);
    /// Makes the page transparent and stretches it over the whole width of the screen.
    void expandToFullScreen();
    float getScaleFactorX() const { return scaleFactor_; }

    void add(const std::shared_ptr<Node>& object, Layer layer = Layer::none);
    /// Position 1 is the bottom. Without one, the object goes just below the top one.
    void insert(const std::shared_ptr<Node>& object, std::optional<int> position = {});

private:
    struct Finger {
        int id = 0;
        Vec2 position;
    };

    std::optional<std::size_t> indexFor(Layer layer) const;
    std::optional<std::size_t> indexAbove(Layer layer) const;

    void touch(const Touch& touch);
    void touchDown(const Finger& finger);
    void move(const Finger& finger);
    void release();
    void drag(float step);

    void startPinch(const Finger& second);
    void endPinch();

    void startSnap();
    void snap();
    void checkWintableVisible();
    void sendWintableVisible(bool visible);

    Owned<Group> page_ = std::make_shared<Group>();
    PageZoom zoom_{page_.shared()};
    float top_ = 0;
    float scaleFactor_ = 1;
    bool wintableVisible_ = false;
    std::optional<Finger> followed_;
    std::optional<Finger> second_;
    std::optional<bool> zoomAllowed_;
    Handle snap_;
    Scope scope_;
};

}  // namespace quenzy
