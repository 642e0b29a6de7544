/*
 * Flies a single picture from its birth to its death, by the numbers in its type. The constructor
 * draws the random variations once; after that each `advance` ages, moves, fades, grows and turns
 * the picture, and `show` brings its size and tint up to date. The owner is expected to ask
 * `isDead` after a step and to drop the particle itself.
 */
#include "Platform/Particles/Particle.hpp"

#include <numbers>

#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Random.hpp"

namespace quenzy {
namespace {

/// In points per second squared, on a weight of 1.
constexpr float GRAVITY = 900;
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

float upTo(float variation) {
    return Random::fraction() * variation;
}

// Centres the variation on zero: with a spread of 20, a random fraction of 0.25 gives 5 - 10 = -5.
float around(float spread) {
    return upTo(spread) - spread / 2;
}

// A unit vector for an angle that counts clockwise from straight up, as y grows downwards: 0 gives
// (0, -1) and 90 gives (1, 0).
Vec2 heading(float degrees) {
    return {std::sin(degrees * RADIANS_PER_DEGREE), -std::cos(degrees * RADIANS_PER_DEGREE)};
}

// A line lies across the direction of flight; any other shape takes a random angle for each
// particle. The doubled radius lets the offset reach to either side of the origin.
Vec2 emissionOffset(const ParticleType& type, float direction) {
    const bool isLine = type.emissionShape == EmissionShape::Line;
    const Vec2 along = heading(isLine ? direction + 90 : upTo(360));
    return along * around(2 * type.emissionRadius);
}

}  // namespace

// The initialisers read `type_`, not the parameter, which has been moved from; `type_` must
// therefore stay the first member.
Particle::Particle(std::shared_ptr<const ParticleType> type, Vec2 origin, float direction, Group& layer)
    : type_(std::move(type)),
      image_(layer.make<Image>(type_->picture)),
      velocity_(heading(direction + around(type_->directionVariation))),
      scale_(type_->scaleStart + upTo(type_->scaleVariation)) {
    velocity_ = velocity_ * (type_->startSpeed + upTo(type_->speedVariation));
    if (type_->referencePoint) {
        image_->setReferencePoint(*type_->referencePoint);
    }
    image_->setPosition(origin + emissionOffset(*type_, direction));
    image_->setRotation((type_->followsEmitterRotation ? direction : 0) + around(type_->rotationVariation));
    image_->setAlpha(type_->alphaStart + upTo(type_->alphaVariation));
    image_->setBlend(type_->additive ? Blend::Additive : Blend::Normal);
    show();
}

void Particle::advance(Millis elapsed) {
    const float seconds = std::chrono::duration<float>(elapsed).count();
    // Age comes first because `fade` and `show` read it, and `fly` runs before the rotation, which
    // may follow the new velocity.
    age_ += elapsed;
    fly(seconds);
    fade(seconds);
    scale_ += type_->scaleInSpeed * seconds;
    // The inverse of `heading`: a velocity of (1, 0) gives 90 degrees.
    image_->setRotation(type_->turnsToFlight ? std::atan2(velocity_.x, -velocity_.y) / RADIANS_PER_DEGREE
                                             : image_->rotation() + type_->rotationChange * seconds);
    show();
}

bool Particle::isDead() const {
    // The delay must have passed, or a particle that starts invisible and fades in would die at
    // birth.
    const bool hasFaded = age_ > type_->fadeOutDelay && image_->alpha() == 0;
    const bool hasLeft = type_->removedOutsideScreen && !image_->bounds().overlaps(Stage::screenArea());
    return hasCome(type_->lifeTime, age_) || hasFaded || hasLeft;
}

void Particle::fly(float seconds) {
    // The exponential makes the result independent of the frame rate: two steps of 50 ms change
    // the speed as much as one of 100 ms.
    velocity_ = velocity_ * std::exp(type_->speedChange * seconds);
    velocity_.y += type_->weight * GRAVITY * seconds;
    image_->translate(velocity_ * seconds);

    const float floor = Stage::HEIGHT - type_->size.height * scale_ / 2;
    // Only a falling particle bounces; at a bounciness of 0.5, a speed of 200 down becomes 100 up.
    if (type_->bounciness && image_->y() > floor && velocity_.y > 0) {
        image_->setY(floor);
        velocity_.y *= -*type_->bounciness;
    }
}

// Either speed is added to the alpha, so fading out takes a negative `fadeOutSpeed`.
void Particle::fade(float seconds) {
    const float speed = age_ > type_->fadeOutDelay ? type_->fadeOutSpeed : type_->fadeInSpeed;
    image_->setAlpha(image_->alpha() + speed * seconds);
}

void Particle::show() {
    image_->setXScale(scale_ * type_->size.width / image_->width());
    image_->setYScale(scale_ * type_->size.height / image_->height());

    // Counted from the start colour and the whole age, since small changes per frame would be lost
    // in rounding to whole bytes. Clamping comes before the cast: 200 + 80 gives 255.
    const float change = type_->colorChange * std::chrono::duration<float>(age_).count();
    const auto aged = [change](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel + change, 0.0F, 255.0F));
    };
    const Color start = type_->startColor;
    image_->setTint({aged(start.red), aged(start.green), aged(start.blue)});
}

}  // namespace quenzy
