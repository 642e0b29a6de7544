#pragma once

#include <functional>

#include "Baker/Kit/Lights.hpp"
#include "Baker/Title/Sheet.hpp"

namespace quenzy::baker {

/// One frame of a symbol's win animation, while its motions work on it.
struct Pose {
    /// From 0, the symbol at rest, to just short of 1. A sheet of two frames shows 0 and 0.5.
    double phase = 0;
    /// May be changed or replaced, for a figure whose parts move.
    Image figure;
    /// Where the figure's centre goes in the cell.
    Point at;
    Placement placement;
    /// Empty layers of the cell's size, for light and particles under and over the figure.
    Image behind;
    Image before;
};

/// Changes a pose. Motions add up: `bounce() + shine() + Motion([](Pose& pose) { ... })`.
class Motion {
public:
    Motion() : Motion([](Pose&) {}) {}
    explicit Motion(std::function<void(Pose&)> act) : act_(std::move(act)) {}

    void operator()(Pose& pose) const { act_(pose); }
    Motion operator+(const Motion& next) const;

    /// Runs so many times in one pass of the sheet.
    Motion times(int count) const;
    /// Runs once between these phases, and is left out before and after.
    Motion during(double start, double end) const;

private:
    std::function<void(Pose&)> act_;
};

/// The image with each point pushed by `shift`, which is given the point in fractions of the size.
Image warped(const Image& image, const std::function<Point(Point)>& shift);

// Motions of the figure. Each starts from rest and loops.
Motion pulse(double growth = 0.12);
/// Crouches, jumps and lands with a squash.
Motion bounce(double height = 10);
Motion jelly(double amount = 0.12);
/// Rocks about a point given in fractions of the figure: {0.5, 0} hangs, {0.5, 1} stands.
Motion sway(double degrees = 12, Point pivot = {0.5, 0.5});
/// 72 turns a five-pointed star onto itself.
Motion spin(double degrees = 360);
/// Turns like a coin.
Motion flip();
/// Floats round a figure of eight.
Motion hover(Point reach = {4, 5});
Motion shake(double reach = 3);
/// A wave runs from left to right, like cloth or a swimming fish; with `upright`, from top to bottom.
Motion ripple(double amplitude = 4, double waves = 1, bool upright = false);

// Light and particles.
Motion shine(double strength = 0.7);
Motion flash(Color color = WHITE.faded(0.45));
Motion halo(Color color = WARM_LIGHT);
/// Turning rays behind the figure.
Motion burst(Color color = WARM_LIGHT, int count = 12);
Motion twinkle(int count = 5, Color color = 0xFFF2B8, unsigned seed = 1);
/// Drops that fly out from behind the figure and fall.
Motion splash(Color color, int count = 12, unsigned seed = 1);
/// Copies of a small picture that travel by `path` and fade: bubbles, hearts, snow, embers.
Motion stream(std::function<Image()> particle, Point path = {0, -60}, int count = 6, unsigned seed = 1);

}  // namespace quenzy::baker
