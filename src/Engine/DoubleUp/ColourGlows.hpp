#pragma once

#include "Engine/DoubleUp/Cards.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Image.hpp"

namespace quenzy {

/// The lights behind the black and the red button.
class ColourGlows {
public:
    /// Both start dark.
    ColourGlows(std::shared_ptr<Image> black, std::shared_ptr<Image> red);

    /// After a moment they light up in turn, the black one first, until told otherwise.
    void alternate();
    void show(CardColour chosen);
    void switchOff();

private:
    std::shared_ptr<Image> black_;
    std::shared_ptr<Image> red_;
    Scope scope_;
};

}  // namespace quenzy
