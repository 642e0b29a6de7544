#pragma once

#include "Engine/GameCore/FiveReelTitle.hpp"

namespace quenzy {

/// The fruit slot: 25 lines and scatter pays, and neither a bonus game nor feature games.
class Chezzaro final : public FiveReelTitle {
public:
    explicit Chezzaro(TitleSetup setup) : FiveReelTitle(std::move(setup)) {}

private:
    void checkForAdditionalAnimation() override {}
    void cancelAdditionalAnimation() override {}
};

}  // namespace quenzy
