#pragma once

#include "Services/ParticleSystem/ParticleEffect.hpp"

namespace quenzy {

/// An effect that can burn in many places at once: each start adds a numbered emitter.
///
/// The three below are part of the effects kit, but no screen of the running game starts them: the
/// lobby and the shop use the firework, the coin shower and the coin rain only.
class FireEffect : public ParticleEffect {
public:
    void start(Vec2 position, Millis duration) final;
    void stop() final;

protected:
    FireEffect(ParticleKit& kit, std::string emitterStem)
        : ParticleEffect(kit), emitterStem_(std::move(emitterStem)) {}

private:
    virtual std::vector<Emission> emissions(Millis duration) const = 0;
    std::string emitterName(int number) const { return emitterStem_ + std::to_string(number); }

    std::string emitterStem_;
    int starts_ = 0;
};

/// A flash, fireballs and sparks, and then smoke.
class Explosion final : public FireEffect {
public:
    Explosion(ParticleKit& kit, const GameCoreFiles& files);

private:
    std::vector<Emission> emissions(Millis duration) const override;
};

/// A fire with its smoke and embers.
class Flames final : public FireEffect {
public:
    Flames(ParticleKit& kit, const GameCoreFiles& files);

private:
    std::vector<Emission> emissions(Millis duration) const override;
};

/// A short circuit.
class Sparks final : public FireEffect {
public:
    Sparks(ParticleKit& kit, const GameCoreFiles& files);

private:
    std::vector<Emission> emissions(Millis duration) const override;
};

}  // namespace quenzy
