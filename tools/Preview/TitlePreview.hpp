#pragma once

#include "Rigging/ForcedDraws.hpp"
#include "Titles/GameDirector.hpp"

namespace quenzy {

/// A title without the lobby around it, played with the files of the build. Leaving it ends the app.
class TitlePreview {
public:
    /// Per spin, the stop of each reel.
    using Spins = std::vector<std::vector<int>>;

    /// Throws std::invalid_argument unless each spin names a stop on every reel of the title.
    static void checkSpins(const std::string& key, const Spins& spins);

    /// The first spins end on `spins`; later ones are left to chance.
    TitlePreview(const std::string& key, const Spins& spins);

private:
    void leave();

    OptionSettings options_;
    GameCoreRes gameCoreRes_;
    ForcedDraws draws_;
    GameDirector director_;
    Scope scope_;
};

}  // namespace quenzy
