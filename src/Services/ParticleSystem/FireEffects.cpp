/*
 * Builds the particle types for smoke, fire, sparks and flashes, and combines them into three
 * effects that can run in several places at once. Each constructor registers its types with the
 * kit; start() then asks the subclass for its emissions and creates a fresh emitter from them. The
 * names in emissions() must match those registered in the constructor. The count of starts gives
 * the emitters their names and tells stop() which ones to delete.
 */
#include "Services/ParticleSystem/FireEffects.hpp"

namespace quenzy {
namespace {

using File = GameCoreFiles::File;

ParticleType smoke(const File& picture) {
    return {.picture = picture,
            .size = {128, 128},
            .startSpeed = 20,
            .speedVariation = 30,
            .directionVariation = 360,
            .fadeInSpeed = 0.8F,
            .fadeOutSpeed = -0.3F,
            .fadeOutDelay = 700ms,
            .scaleStart = 0.4F,
            .scaleVariation = 0.3F,
            .scaleInSpeed = 0.4F,
            .rotationVariation = 360,
            .rotationChange = 20,
            .emissionRadius = 20,
            .lifeTime = 3000ms};
}

// Takes the common smoke and turns its weight negative, where the sparks and the coins have a
// positive one.
ParticleType lightSmoke(const GameCoreFiles& files) {
    ParticleType type = smoke(files.particles.lightSmoke);
    type.weight = -0.2F;
    type.removedOutsideScreen = true;
    return type;
}

// The speed serves as both the start speed and its variation, so 90 gives a faster and also a more
// widely spread fireball than 40.
ParticleType fireball(const File& picture, float speed) {
    return {.picture = picture,
            .size = {128, 128},
            .startSpeed = speed,
            .speedVariation = speed,
            .speedChange = -2,
            .directionVariation = 360,
            .fadeInSpeed = 6,
            .fadeOutSpeed = -1.2F,
            .fadeOutDelay = 300ms,
            .scaleStart = 0.2F,
            .scaleVariation = 0.3F,
            .scaleInSpeed = 0.7F,
            .rotationVariation = 360,
            .rotationChange = 40,
            .lifeTime = 1500ms,
            .additive = true};
}

// A fireball narrowed from all directions to a variation of 40, with a negative weight and slower
// growth.
ParticleType fire(const GameCoreFiles& files) {
    ParticleType type = fireball(files.particles.fire, 30);
    type.directionVariation = 40;
    type.weight = -0.25F;
    type.scaleInSpeed = 0.2F;
    return type;
}

ParticleType spark(const File& picture) {
    return {.picture = picture,
            .size = {8, 32},
            .startSpeed = 120,
            .speedVariation = 180,
            .directionVariation = 360,
            .turnsToFlight = true,
            .weight = 0.3F,
            .alphaStart = 1,
            .fadeOutSpeed = -1.5F,
            .fadeOutDelay = 350ms,
            .scaleStart = 0.5F,
            .scaleVariation = 0.5F,
            .removedOutsideScreen = true,
            .lifeTime = 1000ms,
            .additive = true};
}

ParticleType flash(const GameCoreFiles& files) {
    return {.picture = files.particles.flare,
            .size = {128, 128},
            .alphaStart = 0.7F,
            .alphaVariation = 0.3F,
            .fadeOutSpeed = -4,
            .scaleStart = 0.6F,
            .scaleVariation = 0.6F,
            .scaleInSpeed = 3,
            .rotationVariation = 360,
            .lifeTime = 1000ms,
            .additive = true};
}

}  // namespace

void FireEffect::start(Vec2 position, Millis duration) {
    // Counted up before use, so the first emitter has number 1. Three starts of Flames make
    // Flames1, Flames2 and Flames3, and none replaces an earlier one.
    const std::string name = emitterName(++starts_);
    // The emitter has to exist under this name before it can be started.
    kit().createEmitter(name, {.position = position, .emissions = emissions(duration)});
    kit().startEmitter(name);
    kit().startUpdate();
}

void FireEffect::stop() {
    ParticleEffect::stop();
    // Counts down through the names that start() gave: after three starts it deletes 3, 2 and 1.
    // It ends at 0, so a second stop() deletes nothing and the next start() begins with 1 again.
    for (; starts_ > 0; --starts_) {
        kit().deleteEmitter(emitterName(starts_));
    }
}

// The stem differs from the firework's burst emitters, which are called Explosion1 to Explosion3,
// so the names stay apart in a shared kit.
Explosion::Explosion(ParticleKit& kit, const GameCoreFiles& files) : FireEffect(kit, "ScatterExplosion") {
    kit.defineType("ExplosionSmoke", smoke(files.particles.darkSmoke));
    kit.defineType("FireballSlow", fireball(files.particles.fireballMedium, 40));
    kit.defineType("FireballBright", fireball(files.particles.fireballBright, 90));
    kit.defineType("ExplosionSparks", spark(files.particles.sparkWithTrail));
    kit.defineType("ExplosionFlash", flash(files));
}

// The duration is ignored; an explosion has fixed times of its own.
std::vector<Emission> Explosion::emissions(Millis /*duration*/) const {
    return {{"ExplosionSmoke", 20, 500ms, 750ms},
            {"FireballSlow", 30, 400ms},
            {"FireballBright", 30, 400ms},
            {"ExplosionSparks", 100, 100ms, 100ms},
            {"ExplosionFlash", 50, 100ms}};
}

Flames::Flames(ParticleKit& kit, const GameCoreFiles& files) : FireEffect(kit, "Flames") {
    kit.defineType("Fire", fire(files));
    kit.defineType("LightSmoke", lightSmoke(files));
    kit.defineType("FireSparks", spark(files.particles.redSpark));
}

std::vector<Emission> Flames::emissions(Millis duration) const {
    return {{"Fire", 10, duration}, {"LightSmoke", 5, duration}, {"FireSparks", 3, duration}};
}

// LightSmoke is also registered by Flames, and ExplosionFlash by Explosion. Each pair comes from
// the same function, so in a shared kit the order of construction makes no difference; a change
// for one effect alone needs a new type name.
Sparks::Sparks(ParticleKit& kit, const GameCoreFiles& files) : FireEffect(kit, "Sparks") {
    kit.defineType("LightSmoke", lightSmoke(files));
    kit.defineType("ElectricSparks", spark(files.particles.electricSpark));
    kit.defineType("ExplosionFlash", flash(files));
}

std::vector<Emission> Sparks::emissions(Millis duration) const {
    return {{"LightSmoke", 5, duration}, {"ElectricSparks", 50, duration}, {"ExplosionFlash", 5, duration}};
}

}  // namespace quenzy
