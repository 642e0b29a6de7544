#pragma once

#include "Services/ParticleSystem/ParticleEffect.hpp"

namespace quenzy {

/// Coins from an emitter that keeps its place for good.
class CoinEffect : public ParticleEffect {
public:
    void start(Vec2 position, Millis duration) override;

protected:
    /// The emitter's one emission names the type.
    CoinEffect(ParticleKit& kit, std::string name, ParticleType coin, Emitter emitter);

private:
    std::string name_;
};

/// Coins thrown out from the lobby's COLLECT button, which fall back and bounce.
class Attractor final : public CoinEffect {
public:
    Attractor(ParticleKit& kit, const GameCoreFiles& files);
};

/// Coins that fall from above the stage.
class Rain final : public CoinEffect {
public:
    Rain(ParticleKit& kit, const GameCoreFiles& files);
};

}  // namespace quenzy
