#pragma once

#include "Titles/Common/FeatureBanner.hpp"

namespace quenzy {

/// Sablinor's banner: the count on the left of a coral arch, the win on the right.
class SablinorFeatureGame final : public FeatureBanner {
public:
    SablinorFeatureGame(int games, Group& parent, const SymbolSet& symbols);
};

}  // namespace quenzy
