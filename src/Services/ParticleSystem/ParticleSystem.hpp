#pragma once

#include <map>

#include "Services/ParticleSystem/ParticleEffect.hpp"

namespace quenzy {

/// The game starts the first three; `Explosion`, `Sparks` and `Flames` can be made and started, but no
/// screen does.
enum class EffectName { Firework, Attractor, Rain, Explosion, Sparks, Flames };

/// Makes, starts and stops the particle effects. One that has not been made is ignored.
class ParticleSystem : public Singleton<ParticleSystem> {
public:
    static constexpr Millis DEFAULT_DURATION = 5000ms;

    /// An effect that exists already is left as it is.
    void doCreate(EffectName name);
    void start(EffectName name, Vec2 position = {}, Millis duration = DEFAULT_DURATION);
    /// Takes every particle off the screen, whichever effect made it.
    void stop(EffectName name);
    void stopAll();

private:
    ParticleKit kit_;
    std::map<EffectName, std::unique_ptr<ParticleEffect>> activeEffects_;
};

}  // namespace quenzy
