#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Text.hpp"
#include "Platform/Time/Millis.hpp"

namespace quenzy {

/// How one title's closing total differs from another's. Positions are on the stage.
struct ClosingTotalLook {
    struct Place {
        Anchor anchor;
        Vec2 at;
    };

    Place picture;
    Place total;
    TextStyle style;
    /// A wider total is set smaller.
    float maxWidth = 300;
    /// How much lower "iPhone OS" needs the total.
    float iPhoneShift = 0;
    /// If set, the total stays this long and is over with the cash-out sound. Otherwise it stays as long
    /// as its own sound, and is over once it has faded.
    std::optional<Millis> stay;
};

/// How one title's feature banner differs from another's. Positions are on the game page.
struct FeatureBannerLook {
    struct Label {
        /// Stand before the figures, in a label that has any.
        std::string words;
        Vec2 centre;
        /// In place of the style's.
        std::optional<Color> color;
    };

    TextStyle style;
    std::vector<Label> captions;
    /// In place of the style's, for the captions alone: a small word over a large figure.
    std::optional<float> captionSize;
    /// Ends in "3 of 10".
    Label counter;
    /// Ends in the sum of the wins taken.
    Label total;
    /// A wider label is set smaller.
    float maxWidth = 240;
    /// How much lower "iPhone OS" needs the labels.
    float iPhoneShift = 0;

    /// Where a win that is taken flies to, unless that is the centre of the total.
    std::optional<Vec2> flyInPoint;
    /// In place of the style's.
    std::optional<float> flyInSize;
    /// Whether the banner plays the cash-out sound for each win, besides the panel.
    bool soundsTakes = false;

    ClosingTotalLook closing;
};

}  // namespace quenzy
