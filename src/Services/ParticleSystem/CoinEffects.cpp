/*
 * Defines two kinds of coin and the effects that emit them from fixed places. The CoinEffect
 * constructor registers the coin type and the emitter with the kit, so start() has only to set the
 * emitter going by its name. Attractor and Rain differ in nothing but the values they hand to that
 * constructor.
 */
#include "Services/ParticleSystem/CoinEffects.hpp"

namespace quenzy {
namespace {

ParticleType thrownCoin(const GameCoreFiles& files) {
    return {.picture = files.particles.coin,
            .size = {40, 40},
            .startSpeed = 400,
            .directionVariation = 20,
            .weight = 0.4F,
            .bounciness = 0.75F,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -6,
            .fadeOutDelay = 1800ms,
            .rotationVariation = 180,
            .rotationChange = 180,
            .emissionShape = EmissionShape::Line,
            .emissionRadius = 20,
            .removedOutsideScreen = true,
            .lifeTime = 6000ms};
}

ParticleType fallingCoin(const GameCoreFiles& files) {
    return {.picture = files.particles.coin,
            .size = {80, 80},
            .referencePoint = Vec2{4, 32},
            .speedVariation = 100,
            .directionVariation = 80,
            .followsEmitterRotation = true,
            .weight = 0.8F,
            .fadeInSpeed = 3,
            .fadeOutSpeed = -0.35F,
            .fadeOutDelay = 500ms,
            .scaleStart = 0.5F,
            .scaleVariation = 0.2F,
            .rotationVariation = 360,
            .rotationChange = 130,
            .emissionShape = EmissionShape::Line,
            .emissionRadius = 400,
            .lifeTime = 2500ms};
}

}  // namespace

CoinEffect::CoinEffect(ParticleKit& kit, std::string name, ParticleType coin, Emitter emitter)
    : ParticleEffect(kit), name_(std::move(name)) {
    // The emitter needs at least one emission, as front() on an empty vector is undefined. The
    // type name must be read here, before the next line moves the emitter away.
    kit.defineType(emitter.emissions.front().type, std::move(coin));
    kit.createEmitter(name_, std::move(emitter));
}

// Both arguments are ignored: place and timing were settled when the emitter was created.
void CoinEffect::start(Vec2 /*position*/, Millis /*duration*/) {
    kit().startEmitter(name_);
    kit().startUpdate();
}

Attractor::Attractor(ParticleKit& kit, const GameCoreFiles& files)
    : CoinEffect(kit, "Attractor", thrownCoin(files),
                 {.position = {410, 540}, .rotation = 330, .emissions = {{"Credit", 8, 3000ms, 100ms}}}) {}

// The name in the emission is the one under which the coin type gets registered, so the two cannot
// drift apart.
Rain::Rain(ParticleKit& kit, const GameCoreFiles& files)
    : CoinEffect(kit, "Rain", fallingCoin(files),
                 {.position = {400, -50}, .emissions = {{"Rain", 20, 2000ms, 100ms}}}) {}

}  // namespace quenzy
