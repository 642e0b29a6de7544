#pragma once

#include "Titles/Common/FeatureBanner.hpp"

namespace quenzy {

/// Tarnekh's banner: two lines between a falcon's wings.
class TarnekhFeatureGame final : public FeatureBanner {
public:
    TarnekhFeatureGame(int games, Group& parent, const SymbolSet& symbols);
};

}  // namespace quenzy
