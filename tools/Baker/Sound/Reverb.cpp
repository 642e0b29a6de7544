/*
 * Adds a stereo echo tail to a clip in place. The mono mix goes frame by frame through one Room,
 * where the diffusers smear it before it circulates among the wall delays; even walls sum to the
 * left side and odd ones to the right. The Room holds all the state and is built afresh for each
 * clip, so frames must be fed in order.
 */
#include "Baker/Sound/Reverb.hpp"

#include <array>
#include <cmath>

namespace quenzy::baker {
namespace {

// Primes, so that no two echoes fall together.
constexpr std::array<std::size_t, 8> WALL_DELAYS{1087, 1283, 1493, 1741, 1997, 2311, 2647, 3067};
constexpr std::array<std::size_t, 4> DIFFUSER_DELAYS{139, 107, 379, 277};
constexpr double DIFFUSION = 0.65;
constexpr double TREBLE_KEPT = 0.65;
constexpr double SHORTEST_ECHO = 0.4;  // seconds to fall by 60 dB
constexpr double LONGEST_ECHO = 3.4;
constexpr double WETTEST = 0.26;

class Delay {
public:
    explicit Delay(std::size_t frames) : samples_(frames) {}

    // The oldest sample, pushed as many pushes ago as the delay has frames, and 0 until then. Read
    // it before push(), which overwrites this slot.
    double output() const { return samples_[next_]; }

    void push(double sample) {
        samples_[next_] = sample;
        next_ = next_ + 1 == samples_.size() ? 0 : next_ + 1;
    }

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;
};

/// A feedback delay network: each wall's echo is dulled and thrown at all the walls.
class Room {
public:
    explicit Room(double echoSeconds) : diffusers_(DIFFUSER_DELAYS.begin(), DIFFUSER_DELAYS.end()) {
        for (const std::size_t frames : WALL_DELAYS) {
            // A wall loses its share of the 60 dB on each pass: one whose delay lasts a tenth of
            // echoSeconds reflects at -6 dB, so ten passes make the full fall.
            walls_.push_back({Delay(frames), gainOf(-60 * secondsIn(frames) / echoSeconds)});
        }
    }

    /// The next frame of the echo, left and right.
    std::array<double, 2> answer(double input) {
        std::array<double, 2> sides{};
        for (std::size_t i = 0; i < walls_.size(); ++i) {
            Wall& wall = walls_[i];
            // A one-pole low-pass: the echo moves 65% of the way to the new value, which dulls it
            // a little more on each pass.
            wall.echo += (wall.delay.output() * wall.reflected - wall.echo) * TREBLE_KEPT;
            sides[i % 2] += wall.echo;
        }
        // A Householder reflection mixes the walls without adding energy.
        const double shared = diffuse(input) - (sides[0] + sides[1]) * 2 / WALL_DELAYS.size();
        // A second loop, because `shared` needs the echoes of all the walls first.
        for (Wall& wall : walls_) {
            wall.delay.push(wall.echo + shared);
        }
        return sides;
    }

private:
    struct Wall {
        Delay delay;
        double reflected;
        double echo = 0;
    };

    // A chain of all-pass filters: each spreads a click into a train of echoes yet leaves the
    // balance of frequencies as it was.
    double diffuse(double sample) {
        for (Delay& diffuser : diffusers_) {
            const double fed = sample + DIFFUSION * diffuser.output();
            sample = diffuser.output() - DIFFUSION * fed;
            diffuser.push(fed);
        }
        return sample;
    }

    std::vector<Delay> diffusers_;
    std::vector<Wall> walls_;
};

}  // namespace

void addReverb(Clip& clip, double room) {
    const double echoSeconds = std::lerp(SHORTEST_ECHO, LONGEST_ECHO, room);
    // A room of 0.25 echoes for 1.15 s at a wet level of 0.13; at 0 the wet level is 0.
    const double wet = WETTEST * std::sqrt(room);
    Room walls(echoSeconds);
    // Lengthened before the loop, so that the loop also runs through the tail.
    clip.resize(clip.frames() + framesIn(echoSeconds));
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const auto [left, right] = walls.answer((clip.left[i] + clip.right[i]) / 2);
        clip.left[i] += static_cast<float>(left * wet);
        clip.right[i] += static_cast<float>(right * wet);
    }
}

}  // namespace quenzy::baker
