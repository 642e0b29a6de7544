#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Engine/GameCore/WinPresentation.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

class VerticalScroll;
class WintableDefinition;

/// Bravlet's win presentation: each line that has won lights up with its two badges, and stays lit.
class BravletAnimator final : public WinPresentation {
public:
    /// All arguments must outlive it. The paytable weighs each line's beam by what the line pays.
    BravletAnimator(const SymbolSet& symbols, const WintableDefinition& paytable, VerticalScroll& page,
                    const OptionSettings& options);

    void loadWinlines() override;
    void showWinline(const WinEntry& entry, const GameResult& result) override;
    /// Only answers.
    void hideWinline() override;
    void cancelWinlineAnimation() override { fadeTime_ = HURRIED_FADE; }
    void deleteWinlines() override;

private:
    static constexpr Millis FADE = 250ms;
    static constexpr Millis HURRIED_FADE = 75ms;

    struct Line {
        /// Its picture and its badges.
        std::shared_ptr<Group> light;
        std::shared_ptr<Node> beam;
        std::string sound;
    };

    void light(const Line& line);
    /// From the thinnest beam for the smallest pay to the full picture for the biggest.
    float weightOf(const WinEntry& entry) const;

    const WintableDefinition& paytable_;
    const OptionSettings& options_;
    VerticalScroll& page_;
    TitleFiles files_;
    Owned<Group> winlines_ = std::make_shared<Group>();
    std::vector<Line> lines_;
    Millis fadeTime_ = FADE;
    bool isFirstLine_ = true;
    Scope scope_;
};

}  // namespace quenzy
