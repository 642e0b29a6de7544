#pragma once

#include "Platform/Particles/ParticleKit.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy {

/// One named effect. All of them share one kit, so stopping any of them clears the screen.
class ParticleEffect {
public:
    explicit ParticleEffect(ParticleKit& kit) : kit_(kit) {}
    virtual ~ParticleEffect() = default;
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    /// An effect with a place or a length of its own ignores the one given.
    virtual void start(Vec2 position, Millis duration) = 0;

    virtual void stop() {
        kit_.stopUpdate();
        kit_.clear();
    }

protected:
    ParticleKit& kit() const { return kit_; }

private:
    ParticleKit& kit_;
};

}  // namespace quenzy
