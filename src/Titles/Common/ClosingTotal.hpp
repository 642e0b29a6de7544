#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Rules/Credits.hpp"
#include "Titles/Common/FeatureBannerLook.hpp"

namespace quenzy {

/// The picture that ends the feature games with their total. It lies on the stage, above the pages, over a
/// veil that dims the game while it shows, and answers `winOrbClosed` when it has gone.
class ClosingTotal {
public:
    static constexpr Millis FADE_TIME = 800ms;

    ClosingTotal(const SymbolSet& symbols, const ClosingTotalLook& look);

    void show(Credits total);

private:
    void build(Credits total);
    void cashOut();
    void close();

    const ClosingTotalLook look_;
    TitleFiles files_;
    const FileRef pictureFile_;
    const std::string fanfare_;
    const std::string cashOutSound_;
    Owned<Node> veil_;
    Owned<Node> picture_;
    Owned<Text> text_;
    Scope scope_;
};

}  // namespace quenzy
