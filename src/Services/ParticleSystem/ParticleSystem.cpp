/*
 * Builds effects on demand, keeps one per name in a map and forwards starts and stops to it.
 * Effects hold a reference to the kit owned here and stay in the map after a stop, so they can
 * start again.
 */
#include "Services/ParticleSystem/ParticleSystem.hpp"

#include "Services/ParticleSystem/CoinEffects.hpp"
#include "Services/ParticleSystem/FireEffects.hpp"
#include "Services/ParticleSystem/FireWork.hpp"

namespace quenzy {
namespace {

std::unique_ptr<ParticleEffect> makeEffect(EffectName name, ParticleKit& kit) {
    const GameCoreFiles files;
    switch (name) {
        case EffectName::Firework: return std::make_unique<FireWork>(kit, files);
        case EffectName::Attractor: return std::make_unique<Attractor>(kit, files);
        case EffectName::Rain: return std::make_unique<Rain>(kit, files);
        case EffectName::Explosion: return std::make_unique<Explosion>(kit, files);
        case EffectName::Sparks: return std::make_unique<Sparks>(kit, files);
        case EffectName::Flames: return std::make_unique<Flames>(kit, files);
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    throw std::invalid_argument("no such particle effect");
}

}  // namespace

void ParticleSystem::doCreate(EffectName name) {
    if (!activeEffects_.contains(name)) {
        // The effect is built before the insertion, so a throw leaves no entry behind.
        activeEffects_.emplace(name, makeEffect(name, kit_));
    }
}

void ParticleSystem::start(EffectName name, Vec2 position, Millis duration) {
    if (activeEffects_.contains(name)) {
        activeEffects_.at(name)->start(position, duration);
    }
}

void ParticleSystem::stop(EffectName name) {
    if (activeEffects_.contains(name)) {
        activeEffects_.at(name)->stop();
    }
}

void ParticleSystem::stopAll() {
    for (const auto& [name, effect] : activeEffects_) {
        // Stops each in turn, as an override such as `FireWork`'s can differ from the base's
        // clearing of the kit.
        effect->stop();
    }
}

}  // namespace quenzy
