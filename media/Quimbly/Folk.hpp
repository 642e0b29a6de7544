#pragma once

#include "Baker/Kit.hpp"

/// Who lives on Quimbly's ice, and their things. `size` is the width of the figure's sheet; amounts run
/// from 0 to 1, swings from -1 to 1.
namespace quenzy::baker::folk {

constexpr Color INK = 0x10245A;

Image penguin(double size, double step = 0, double flap = 0, double squawk = 0);
/// A child in a parka.
Image fisher(double size, double wave = 0, double cheer = 0);
Image igloo(double size, double lit = 0);
Image bucket(double size, double leap = 0);
Image kayak(double size, double stroke = 0);
Image ball(double size, double turn = 0);
Image sun(double size, double turn = 0, bool beaming = false);
Image heart(double size);
Path heartShape(Box box);

struct SealPose {
    /// Degrees by which the head is thrown back.
    double nod = 0;
    double bark = 0;
    /// Lifts the front flippers.
    double clap = 0;
    double tail = 0;
    /// Leans forward, with shut eyes and a pout.
    double kiss = 0;
};

/// The seal of the left (-1) or the right (1) side, which faces the middle.
Image seal(double size, int side, const SealPose& pose = {});

}  // namespace quenzy::baker::folk
