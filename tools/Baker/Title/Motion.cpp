/*
 * Builds win animations as closures over a Pose: each motion reads the phase and changes the
 * figure, its placement or the light layers in place. A sum runs its motions in order, so a later
 * one works on whatever figure an earlier one left behind. `times` and `during` change only the
 * phase that the inner motion sees. The particle motions reseed their random source on every call,
 * so a particle keeps its traits from frame to frame while its age follows the phase.
 */
#include "Baker/Title/Motion.hpp"

#include <utility>

#include "Baker/Kit/Chance.hpp"
#include "Baker/Kit/Once.hpp"

namespace quenzy::baker {

namespace {

// Floor, unlike truncation, also wraps negative values into 0 to 1: -0.25 gives 0.75.
double fraction(double value) {
    return value - std::floor(value);
}

// Lends the motion another phase, then puts the pose's own back, so that the next motions in a sum
// still see the phase of the frame.
void actAt(const Motion& motion, Pose& pose, double phase) {
    const double own = std::exchange(pose.phase, phase);
    motion(pose);
    pose.phase = own;
}

/// Bilinear, at a position in pixels; transparent outside.
std::uint32_t sample(const Image& image, Point at) {
    const auto pixel = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < image.columns() && y < image.rows();
        return inside ? image.pixels()[y * image.columns() + x] : 0U;
    };
    const auto mix = [](std::uint32_t a, std::uint32_t b, double share) {
        // Blends two channels per multiplication. The mask leaves eight free bits above each
        // channel, enough for a product with a weight of up to 256. The weights add up to 256,
        // which the shift by 8 divides out: 200 and 100 at a share of 0.25 give (200 * 192 + 100 *
        // 64) >> 8 = 175.
        constexpr std::uint32_t PAIR = 0x00FF00FF;
        const auto weight = static_cast<std::uint32_t>(share * 256);
        const auto pair = [&](int shift) {
            return (((a >> shift & PAIR) * (256 - weight) + (b >> shift & PAIR) * weight) >> 8 & PAIR)
                   << shift;
        };
        return pair(0) | pair(8);
    };
    // Floor keeps the shares below from going negative: -0.5 lies halfway between pixels -1 and 0,
    // where a plain cast would give pixel 0 and a share of -0.5.
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    return mix(mix(pixel(x, y), pixel(x + 1, y), at.x - x),
               mix(pixel(x, y + 1), pixel(x + 1, y + 1), at.x - x), at.y - y);
}

// A positive amount widens and flattens, a negative one makes the figure tall and thin. It
// multiplies, so it combines with stretches from other motions.
void squash(Pose& pose, double amount) {
    pose.placement.stretch.x *= 1 + amount;
    pose.placement.stretch.y *= 1 - amount;
}

}  // namespace

Motion Motion::operator+(const Motion& next) const {
    // Captures copies of both motions, so the sum outlives the temporaries it is usually made
    // from.
    return Motion([first = *this, next](Pose& pose) {
        first(pose);
        next(pose);
    });
}

Motion Motion::times(int count) const {
    // With a count of 2, phase 0.75 becomes 1.5 and then 0.5, the middle of the second run.
    return Motion([motion = *this, count](Pose& pose) { actAt(motion, pose, fraction(pose.phase * count)); });
}

Motion Motion::during(double start, double end) const {
    return Motion([motion = *this, start, end](Pose& pose) {
        // The end is excluded, so adjoining spans never both act on one frame. Between 0.25 and
        // 0.75, phase 0.5 reaches the motion as 0.5. An empty span never gets to the division.
        if (pose.phase >= start && pose.phase < end) {
            actAt(motion, pose, (pose.phase - start) / (end - start));
        }
    });
}

Image warped(const Image& image, const std::function<Point(Point)>& shift) {
    Image result(image.size());
    for (int y = 0; y < image.rows(); ++y) {
        for (int x = 0; x < image.columns(); ++x) {
            // Works backwards: each target pixel fetches the source point that lies `by` behind
            // it, so the result has no holes. The shift is evaluated at the target's position and
            // scaled from units to pixels.
            const Point by = shift({1.0 * x / image.columns(), 1.0 * y / image.rows()}) * Image::DENSITY;
            result.pixels()[y * image.columns() + x] = sample(image, Point{x, y} - by);
        }
    }
    return result;
}

Motion pulse(double growth) {
    return Motion([=](Pose& pose) { pose.placement.scale *= 1 + growth * swell(pose.phase); });
}

Motion bounce(double height) {
    constexpr double TAKE_OFF = 0.2;
    constexpr double LANDING = 0.8;
    return Motion([=](Pose& pose) {
        // Stays at 0 until take-off and at 1 after landing, so the parabola below lifts only in
        // between. It peaks at phase 0.5, where 4 * 0.5 * 0.5 = 1 gives the full height.
        const double flight = std::clamp((pose.phase - TAKE_OFF) / (LANDING - TAKE_OFF), 0.0, 1.0);
        const double crouch =
            swell(ramp(pose.phase, 0, TAKE_OFF)) + swell(ramp(pose.phase, LANDING - 0.05, 1));
        const double amount = 0.14 * crouch - 0.07 * swell(flight, 2);
        squash(pose, amount);
        // A squashed figure is also lowered by nearly half of the height it loses, which keeps its
        // foot about on the ground. The max leaves out the stretch in flight, which must not raise
        // it.
        pose.at.y += std::max(0.0, amount) * pose.figure.height() * 0.42 - height * 4 * flight * (1 - flight);
    });
}

Motion jelly(double amount) {
    return Motion([=](Pose& pose) { squash(pose, amount * wave(pose.phase, 2) * (1 - 0.5 * pose.phase)); });
}

Motion sway(double degrees, Point pivot) {
    return Motion([=](Pose& pose) {
        const double angle = degrees * wave(pose.phase);
        // The arm runs from the pivot to the figure's centre. Placement turns the picture about
        // its centre, so the centre is moved to the end of the turned arm and the pivot stays put.
        // At an angle of 0 the arm cancels out.
        const Point arm = pose.figure.centre() - pose.figure.box().at(pivot.x, pivot.y);
        pose.at = pose.at - arm + polar(arm.x, angle) + polar(arm.y, angle + 90);
        pose.placement.rotation += angle;
    });
}

Motion spin(double degrees) {
    return Motion([=](Pose& pose) { pose.placement.rotation += degrees * pose.phase; });
}

Motion flip() {
    return Motion([](Pose& pose) {
        constexpr double EDGE_ON = 0.12;
        const double facing = std::cos(TAU * ramp(pose.phase, 0, 1));
        // Keeps at least 12% of the width, so the figure never vanishes when seen edge-on. The
        // sign survives and mirrors the back: -0.05 becomes -0.12.
        pose.placement.stretch.x *= std::copysign(std::max(std::abs(facing), EDGE_ON), facing);
        pose.figure = pose.figure.tinted(BLACK.faded(0.3 * (1 - std::abs(facing))));
    });
}

Motion hover(Point reach) {
    return Motion([=](Pose& pose) {
        pose.at = pose.at + Point{reach.x * wave(pose.phase), -reach.y * wave(pose.phase, 2)};
    });
}

Motion shake(double reach) {
    return Motion([=](Pose& pose) {
        // Fades the shaking in and out over the pass. Without it the cosine below, which is 1 at
        // phase 0, would start the figure off its place.
        const double force = reach * std::sin(PI * pose.phase);
        pose.at = pose.at + Point{std::cos(TAU * pose.phase * 5), 0.5 * wave(pose.phase, 3)} * force;
        pose.placement.rotation += force * wave(pose.phase, 4);
    });
}

Motion ripple(double amplitude, double waves, bool upright) {
    return Motion([=](Pose& pose) {
        // Padding first makes room for the pushed points, which would otherwise be cut off at the
        // picture's edge.
        pose.figure = warped(pose.figure.padded(amplitude), [&](Point point) {
            const double along = upright ? point.y : point.x;
            // The factor `along` holds the left or top edge still and lets the swing grow towards
            // the far end, half as strong in the middle.
            const double push = amplitude * along * wave(along * waves - pose.phase);
            return upright ? Point{push, 0} : Point{0, push};
        });
    });
}

Motion shine(double strength) {
    return Motion([=](Pose& pose) {
        // The wash would also light up the figure's shadow, so it is confined to what is nearly opaque.
        Image solid = pose.figure;
        solid.mask(pose.figure).mask(pose.figure);
        // The light is drawn on black because black leaves the figure unchanged under Screen.
        Image band = shined(Image(solid.size(), BLACK), pose.phase, strength);
        pose.figure.paste(band.mask(solid), {}, Blend::Screen);
    });
}

Motion flash(Color color) {
    return Motion([=](Pose& pose) { pose.figure = pose.figure.tinted(color.faded(swell(pose.phase))); });
}

Motion halo(Color color) {
    return Motion([=](Pose& pose) {
        glow(pose.behind, pose.behind.box().inset(-pose.behind.width() * 0.3),
             color.faded(0.35 + 0.65 * swell(pose.phase)));
    });
}

Motion burst(Color color, int count) {
    return Motion([=](Pose& pose) {
        const double radius = pose.behind.width() * (1 + 0.25 * swell(pose.phase));
        // One pass turns the rays by a single gap, 30 degrees for 12 rays, so the last frame leads
        // back into the first.
        rays(pose.behind, pose.behind.centre(), {color, count, radius, pose.phase * 360 / count});
    });
}

Motion twinkle(int count, Color color, unsigned seed) {
    return Motion([=](Pose& pose) {
        // Seeded anew for each frame. The draws must keep their number and order per particle, or
        // all later particles would change their traits.
        Chance chance(seed);
        for (int index = 0; index < count; ++index) {
            // Steps of 0.382 of a turn, about 137.5 degrees, spread the sparks evenly for any
            // count.
            const double angle = 360 * (index * 0.382 + chance.between(0, 0.1));
            const Point at =
                pose.before.centre() + polar(pose.before.height() * chance.between(0.24, 0.4), angle);
            const double life = fraction(pose.phase + 1.0 * index / count);
            // The size runs through its whole swell by a life of 0.625 and holds the end value
            // until the spark starts again.
            const double radius = chance.between(11, 17) * swell(std::min(1.0, life * 1.6));
            sparkle(pose.before, at, radius, color, life * 60);
        }
    });
}

Motion splash(Color color, int count, unsigned seed) {
    const Paint juice =
        Paint::radial({{0, color.lighter(0.6)}, {0.5, color}, {1, color.darker(0.25)}}, {0.35, 0.3}, 0.7);
    return Motion([=](Pose& pose) {
        Chance chance(seed);
        for (int index = 0; index < count; ++index) {
            const double angle = 360.0 * index / count + chance.between(-12, 12);
            const double life = fraction(pose.phase + chance.between(0, 0.35));
            // The root makes a drop burst out and then slow down: a quarter of its life covers
            // half the way. The fall added below grows with the square of life instead.
            const double distance = pose.behind.height() * (0.25 + 0.36 * std::sqrt(life));
            const Point at = pose.behind.centre() + polar(distance, angle) + Point{0, 10 * life * life};
            const Path drop = Path::svg("M-2.4 0C-1 -.4 -.6 -1 0 -1S1 -.6 1 0S.6 1 0 1S-1 .4 -2.4 0Z");
            // The size shrinks to nothing as life nears 1, which hides the jump back to the start.
            pose.behind.fill(drop.scaled(chance.between(3.5, 6) * (1 - life * life)).rotated(angle).moved(at),
                             juice);
        }
    });
}

Motion stream(std::function<Image()> particle, Point path, int count, unsigned seed) {
    return Motion([=, picture = Once(std::move(particle))](Pose& pose) {
        Chance chance(seed);
        for (int index = 0; index < count; ++index) {
            const double life = fraction(pose.phase + 1.0 * index / count);
            // Multiples of 0.618 scatter the particles across the width without clumping: the
            // first three stand at about 0.12, 0.59 and 0.30.
            const Point middle =
                pose.before.box().at(0.12 + 0.76 * fraction(index * 0.618), chance.between(0.35, 0.65));
            // Half of the path lies on either side of the middle: {0, -60} runs from 30 below it
            // to 30 above.
            const Point at = middle + path * (life - 0.5) + Point{3 * wave(life + chance.between(0, 1)), 0};
            pose.before.draw(*picture, at,
                             {.scale = chance.between(0.55, 1), .alpha = std::min(1.0, 3 * swell(life))});
        }
    });
}

}  // namespace quenzy::baker
