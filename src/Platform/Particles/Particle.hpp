#pragma once

#include "Platform/Particles/ParticleType.hpp"
#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

/// One picture in flight. It keeps the type that it was born with.
class Particle {
public:
    Particle(std::shared_ptr<const ParticleType> type, Vec2 origin, float direction, Group& layer);

    void advance(Millis elapsed);
    bool isDead() const;
    Vec2 position() const { return image_->position(); }

private:
    void fly(float seconds);
    void fade(float seconds);
    void show();

    std::shared_ptr<const ParticleType> type_;
    Owned<Image> image_;
    Vec2 velocity_;
    float scale_;
    Millis age_{};
};

}  // namespace quenzy
