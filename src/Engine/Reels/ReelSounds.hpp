#pragma once

#include "Engine/GameCore/TitleFiles.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

enum class SpinKind { Regular, Feature };

/// What is heard of a spin: its run, each reel's stop, and the wait for a deciding reel.
class ReelSounds {
public:
    ReelSounds(const SymbolSet& symbols, const GameCoreRes& res, const OptionSettings& options);

    void startSpin(SpinKind kind);
    void playReelStop(const ReelColumn& column) const;
    /// The anticipation sound takes over from the spin's.
    void startAnticipation() const;
    void endAnticipation() const;
    void endSpin() const;

private:
    const OptionSettings& options_;
    TitleFiles files_;
    std::vector<std::string> regularSpins_;
    std::vector<std::string> featureSpins_;
    std::string anticipation_;
    std::string plainStop_;
    std::string scatterStop_;
    std::string wildStop_;
    std::string soundFileSpinReels_;
};

}  // namespace quenzy
