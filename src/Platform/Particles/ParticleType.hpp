#pragma once

#include <optional>
#include <string>

#include "Platform/Scene/Color.hpp"
#include "Platform/Scene/Geometry.hpp"
#include "Platform/Time/Millis.hpp"

namespace quenzy {

enum class EmissionShape {
    /// Anywhere within the radius around the emitter.
    Point,
    /// On a line across the emitter's direction, reaching the radius to either side.
    Line,
};

/// How particles of one kind are born, move and fade. Speeds and changes are per second, and a
/// variation adds a random share of itself. Directions are in degrees, clockwise from straight up.
struct ParticleType {
    std::string picture;
    Size size;
    /// In the picture; its centre if absent.
    std::optional<Vec2> referencePoint;

    float startSpeed = 0;
    float speedVariation = 0;
    /// The share of its speed that a particle gains in a second; negative slows it down.
    float speedChange = 0;
    /// The width of the fan, around the emitter's direction, that particles fly off in.
    float directionVariation = 0;
    bool followsEmitterRotation = false;
    bool turnsToFlight = false;
    /// 1 falls like a stone, a negative weight rises.
    float weight = 0;
    /// If set, the share of its speed that a particle keeps when it bounces off the stage's floor.
    std::optional<float> bounciness;

    float alphaStart = 0;
    float alphaVariation = 0;
    float fadeInSpeed = 0;
    /// Negative. It takes over from the fade-in after the delay.
    float fadeOutSpeed = 0;
    Millis fadeOutDelay{};

    float scaleStart = 1;
    float scaleVariation = 0;
    float scaleInSpeed = 0;
    float rotationVariation = 0;
    float rotationChange = 0;

    EmissionShape emissionShape = EmissionShape::Point;
    float emissionRadius = 0;
    bool removedOutsideScreen = false;
    Millis lifeTime{};

    bool additive = false;
    Color startColor = WHITE;
    /// Added to each of red, green and blue.
    float colorChange = 0;
};

}  // namespace quenzy
