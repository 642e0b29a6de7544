#pragma once

#include <list>
#include <map>

#include "Platform/Core/Scope.hpp"
#include "Platform/Particles/Particle.hpp"

namespace quenzy {

/// A named type that an emitter gives off.
struct Emission {
    std::string type;
    /// Particles per second or, without a duration, all at once.
    float rate = 0;
    Millis duration{};
    Millis delay{};
};

struct Emitter {
    Vec2 position;
    /// Its direction, in degrees clockwise from straight up.
    float rotation = 0;
    std::vector<Emission> emissions;
    /// Told where one of its particles was when its life ended.
    Callback<void(Vec2)> onParticleDeath;
};

/// Particle types and emitters, both known by name, and the particles in flight. These are drawn
/// above all that was on the stage when the first of them was born.
class ParticleKit {
public:
    /// Defining a name again changes the particles that are born from then on. The type's picture is
    /// decoded in the background from now.
    void defineType(const std::string& name, ParticleType type);
    const ParticleType& type(const std::string& name) const { return *types_.at(name); }

    void createEmitter(const std::string& name, Emitter emitter);
    Emitter& emitter(const std::string& name) { return emitters_.at(name); }
    /// Its particles fly on. A name that is not known is ignored.
    void deleteEmitter(const std::string& name);
    /// Runs each of its emissions once.
    void startEmitter(const std::string& name);

    void startUpdate();
    void stopUpdate() { ticker_.cancel(); }
    /// Removes every particle, and ends the emissions under way.
    void clear();

private:
    struct Run {
        std::string emitter;
        Emission emission;
        Millis age{};
        int emitted = 0;
    };

    struct Flying {
        Particle particle;
        Callback<void(Vec2)> onDeath;
    };

    void update(Millis elapsed);
    void moveParticles(Millis elapsed);
    /// Answers whether the run is over.
    bool emit(Run& run, Millis elapsed);

    std::map<std::string, std::shared_ptr<const ParticleType>> types_;
    std::map<std::string, Emitter> emitters_;
    std::list<Run> runs_;
    Owned<Group> layer_;
    std::list<Flying> particles_;
    Handle ticker_;
    Scope scope_;
};

}  // namespace quenzy
