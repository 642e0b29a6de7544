#pragma once

#include "Rules/Credits.hpp"

namespace quenzy {

/// What the engine asks of a running series of feature games.
class FeatureGame {
public:
    virtual ~FeatureGame() = default;

    /// Answers the title with a message before it returns.
    virtual void hasRemainingGames() = 0;
    /// Adds a win to the series' total. An amount of 0 or less is ignored.
    virtual void takeFeatureWin(Credits amount) = 0;
};

}  // namespace quenzy
