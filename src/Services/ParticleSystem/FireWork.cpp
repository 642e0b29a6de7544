/*
 * Launches a random number of rockets one after another and sets off a burst with sound where each
 * one dies. start() creates the emitters and schedules the first fire(), which schedules its own
 * successor until the count runs out. The kit reports a rocket's death to burst(), which places
 * one of three burst emitters there. Colours are changed by redefining the particle types, so the
 * constructor must have registered them first.
 */
#include "Services/ParticleSystem/FireWork.hpp"

#include <array>

#include "Platform/System/Random.hpp"

namespace quenzy {
namespace {

constexpr const char* ROCKET = "Rocket";
constexpr const char* STARS = "StarsAndSmoke";
constexpr const char* EXPLOSION = "Explosion";
constexpr const char* LAUNCHER = "Launcher";
constexpr std::array BURST_EMITTERS{"Explosion1", "Explosion2", "Explosion3"};

// The start colour given here is replaced by fire() before every launch.
ParticleType rocket(const GameCoreFiles& files) {
    return {.picture = files.particles.rocket,
            .size = {16, 64},
            .startSpeed = 175,
            .speedVariation = 50,
            .directionVariation = 15,
            .followsEmitterRotation = true,
            .alphaVariation = 0.25F,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -3,
            .fadeOutDelay = 1000ms,
            .scaleStart = 0.01F,
            .scaleVariation = 0.25F,
            .scaleInSpeed = 0.75F,
            .removedOutsideScreen = true,
            .lifeTime = 1000ms,
            .additive = true,
            .startColor = {255, 128, 0}};
}

ParticleType starsAndSmoke(const GameCoreFiles& files) {
    return {.picture = files.particles.stars,
            .size = {128, 128},
            .startSpeed = 10,
            .speedVariation = 10,
            .directionVariation = 360,
            .weight = 0.01F,
            .alphaVariation = 0.25F,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -0.75F,
            .fadeOutDelay = 500ms,
            .scaleStart = 0.45F,
            .scaleVariation = 0.15F,
            .scaleInSpeed = 0.1F,
            .rotationVariation = 360,
            .removedOutsideScreen = true,
            .lifeTime = 4000ms,
            .additive = true,
            .colorChange = -100};
}

ParticleType explosion(const GameCoreFiles& files) {
    return {.picture = files.particles.explosion,
            .size = {64, 64},
            .startSpeed = 65,
            .speedVariation = 65,
            .speedChange = -1,
            .directionVariation = 330,
            .turnsToFlight = true,
            .alphaVariation = 0.25F,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -0.85F,
            .fadeOutDelay = 500ms,
            .scaleStart = 0.01F,
            .scaleVariation = 0.2F,
            .scaleInSpeed = 0.5F,
            .rotationVariation = 360,
            .emissionRadius = 30,
            .removedOutsideScreen = true,
            .lifeTime = 4000ms,
            .additive = true,
            .colorChange = -100};
}

// Each channel is drawn on its own from the upper half of the range, so no colour comes out dark.
Color brightColour() {
    const auto channel = [] { return static_cast<std::uint8_t>(Random::between(128, 255)); };
    return {channel(), channel(), channel()};
}

Millis pauseBetween(int shortest, int longest) {
    return Millis(Random::between(shortest, longest));
}

}  // namespace

FireWork::FireWork(ParticleKit& kit, const GameCoreFiles& files)
    : ParticleEffect(kit), soundFile_(files.audioPathEffects.firework) {
    kit.defineType(ROCKET, rocket(files));
    kit.defineType(STARS, starsAndSmoke(files));
    kit.defineType(EXPLOSION, explosion(files));
}

void FireWork::start(Vec2 position, Millis /*duration*/) {
    // Loaded at the first start and kept through stop(), so later starts do not load it again.
    if (!sound_) {
        sound_ = Audio::getInstance().loadSound(soundFile_);
    }
    // This callback is the only link from a rocket to its burst.
    kit().createEmitter(LAUNCHER, {.position = position,
                                   .emissions = {{ROCKET, 1}},
                                   .onParticleDeath = scope_.bind([this](Vec2 apex) { burst(apex); })});
    // Created without a position, because burst() sets one before it starts them.
    for (const char* name : BURST_EMITTERS) {
        kit().createEmitter(name, {.rotation = 180, .emissions = {{STARS, 3}, {EXPLOSION, 25}}});
    }
    nextBurst_ = 0;
    kit().startUpdate();

    const Millis delay = pauseBetween(500, 2000);
    // The count drawn here, not the duration, decides how long the firework lasts.
    scope_.after(delay, [this, rockets = Random::between(6, 10)] { fire(rockets); });
}

void FireWork::stop() {
    // Has to come before the deletions: a fire() still waiting would ask the kit for a launcher
    // that is gone.
    scope_.cancelAll();
    ParticleEffect::stop();
    kit().deleteEmitter(LAUNCHER);
    for (const char* name : BURST_EMITTERS) {
        kit().deleteEmitter(name);
    }
}

void FireWork::fire(int rockets) {
    recolour(ROCKET);
    // A fraction of 0 gives a rotation of -15, 0.5 gives 15, and the top end lies at 45.
    kit().emitter(LAUNCHER).rotation = -15 + 60 * Random::fraction();
    kit().startEmitter(LAUNCHER);
    // The current rocket is part of the count: fire(3) launches one and schedules fire(2), and
    // fire(1) launches the last.
    if (rockets > 1) {
        scope_.after(pauseBetween(150, 600), [this, rockets] { fire(rockets - 1); });
    }
}

void FireWork::burst(Vec2 position) {
    if (sound_) {
        Audio::getInstance().play(sound_);
    }
    // Taking the emitters in turn lets a burst go on while the next begins elsewhere. The fourth
    // burst gets Explosion1 again and moves it.
    const char* name = BURST_EMITTERS.at(nextBurst_++ % BURST_EMITTERS.size());
    recolour(STARS);
    recolour(EXPLOSION);
    kit().emitter(name).position = position;
    kit().startEmitter(name);
}

// Changes a copy and registers it under the same name. The colour belongs to the type, so the
// three burst emitters share it.
void FireWork::recolour(const std::string& typeName) {
    ParticleType type = kit().type(typeName);
    type.startColor = brightColour();
    kit().defineType(typeName, std::move(type));
}

}  // namespace quenzy
