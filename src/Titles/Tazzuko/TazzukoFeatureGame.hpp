#pragma once

#include "Titles/Common/FeatureBanner.hpp"

namespace quenzy {

/// Tazzuko's banner: the games on the left and the win on the right, in black on a fiesta awning.
class TazzukoFeatureGame final : public FeatureBanner {
public:
    TazzukoFeatureGame(int games, Group& parent, const SymbolSet& symbols);
};

}  // namespace quenzy
