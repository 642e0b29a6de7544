/*
 * Runs emitters by name and owns the particles that they release. Starting an emitter makes a run
 * of each of its emissions; every frame `update` moves the particles, lets the runs release what
 * has fallen due and drops the runs that are over. Nothing moves until `startUpdate` has been
 * called. Runs refer to emitters and types by name, so a change to either shows in the next birth.
 */
#include "Platform/Particles/ParticleKit.hpp"

#include <utility>

#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy {
namespace {

/// After a stall the particles go on from where they were instead of leaping.
constexpr Millis LONGEST_STEP = 100ms;

// How many particles the emission should have released by this age, in total. With a rate of 4, a
// delay of 1 s and a duration of 5 s, that is 4 at 2 s and 20 from 6 s on. Without a duration, the
// rate is the size of a single burst.
int dueCount(const Emission& emission, Millis age) {
    if (!hasCome(emission.delay, age)) {
        return 0;
    }
    const double share = emission.duration > 0ms ? std::min(age - emission.delay, emission.duration) / 1s : 1;
    return static_cast<int>(std::ceil(emission.rate * share));
}

}  // namespace

void ParticleKit::defineType(const std::string& name, ParticleType type) {
    // Decoded in the background, the picture is ready by the time that the first particle is born.
    Textures::getInstance().prefetch(type.picture);
    // A redefinition puts a new object in the map; particles in flight share the old one and keep
    // it alive.
    types_[name] = std::make_shared<const ParticleType>(std::move(type));
}

void ParticleKit::createEmitter(const std::string& name, Emitter emitter) {
    // `emplace` would leave an existing emitter as it is, so the old one goes first, along with
    // its runs.
    deleteEmitter(name);
    emitters_.emplace(name, std::move(emitter));
}

void ParticleKit::deleteEmitter(const std::string& name) {
    emitters_.erase(name);
    // A run looks its emitter up by name in every frame, so it must not outlast it. Particles
    // already in flight stay.
    runs_.remove_if([&](const Run& run) { return run.emitter == name; });
}

void ParticleKit::startEmitter(const std::string& name) {
    for (const Emission& emission : emitter(name).emissions) {
        // What is due at once leaves now, from where the emitter is and as its type stands.
        if (Run run{name, emission}; !emit(run, 0ms)) {
            runs_.push_back(std::move(run));
        }
    }
}

void ParticleKit::startUpdate() {
    // Calling this again while the ticker is active changes nothing.
    if (!ticker_.isActive()) {
        const auto last = std::make_shared<Millis>(Timeline::now());
        ticker_ = scope_.everyFrame([this, last] {
            update(std::min(Timeline::now() - std::exchange(*last, Timeline::now()), LONGEST_STEP));
        });
    }
}

// Takes the particles away without telling their death listeners; types and emitters stay defined.
// The particles go before the layer that their pictures were made in.
void ParticleKit::clear() {
    runs_.clear();
    particles_.clear();
    layer_.reset();
}

void ParticleKit::update(Millis elapsed) {
    // Moving comes first, so that a particle born in this frame is not advanced before the next
    // one.
    moveParticles(elapsed);
    runs_.remove_if([&](Run& run) { return emit(run, elapsed); });
    if (particles_.empty()) {
        layer_.reset();
    }
}

void ParticleKit::moveParticles(Millis elapsed) {
    std::vector<std::pair<Callback<void(Vec2)>, Vec2>> deaths;
    particles_.remove_if([&](Flying& flying) {
        flying.particle.advance(elapsed);
        const bool isDead = flying.particle.isDead();
        if (isDead && flying.onDeath.isActive()) {
            deaths.emplace_back(flying.onDeath, flying.particle.position());
        }
        return isDead;
    });
    // Listeners run only after the removal, since one may start an emitter or clear the kit and so
    // change `particles_`. The copies in `deaths` outlast that.
    for (const auto& [listener, position] : deaths) {
        listener(position);
    }
}

bool ParticleKit::emit(Run& run, Millis elapsed) {
    const Emitter& source = emitter(run.emitter);
    run.age += elapsed;
    // Catches up with the total, so a long frame releases several at once and none is skipped.
    for (const int due = dueCount(run.emission, run.age); run.emitted < due; ++run.emitted) {
        if (!layer_) {
            layer_ = Stage::root()->make<Group>();
        }
        particles_.push_back(
            {Particle(types_.at(run.emission.type), source.position, source.rotation, *layer_),
             source.onParticleDeath});
    }
    // Tested after the loop, so that the last particles still leave before the run is dropped.
    return hasCome(run.emission.delay + run.emission.duration, run.age);
}

}  // namespace quenzy
