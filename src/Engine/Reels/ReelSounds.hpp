#pragma once

#include <map>

#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Time/Millis.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

enum class SpinKind { Regular, Feature };

/// What is heard of a spin: its run, each reel's stop, and the wait for a deciding reel.
class ReelSounds {
public:
    ReelSounds(const SymbolSet& symbols, const GameCoreRes& res, const OptionSettings& options);

    void startSpin(SpinKind kind);
    /// Reels that stop within a few frames of each other, as after a quick stop or in turbo, are heard as
    /// one stop: a stop sound asked for again so soon after the last is not started again.
    void playReelStop(const ReelColumn& column);
    /// The anticipation sound takes over from the spin's.
    void startAnticipation() const;
    void endAnticipation() const;
    void endSpin() const;

private:
    void playStop(const std::string& sound);

    const OptionSettings& options_;
    TitleFiles files_;
    std::vector<std::string> regularSpins_;
    std::vector<std::string> featureSpins_;
    std::string anticipation_;
    std::string plainStop_;
    std::string scatterStop_;
    std::string wildStop_;
    std::string soundFileSpinReels_;
    /// Per stop sound when a reel last asked for it.
    std::map<std::string, Millis, std::less<>> stopsAsked_;
};

}  // namespace quenzy
