#pragma once

#include "Baker/Kit/Image.hpp"

/// Gold and jewels, without shadows.
namespace quenzy::baker::treasure {

/// A coin seen from the front.
Image coin(double diameter);

/// The coin turned about its upright axis, so that its milled edge shows; at 90 degrees only the edge does.
Image turned(const Image& coin, double degrees);

/// Coins lying on each other.
Image stack(double diameter, int count);

/// A mound of coins and a few gems that stands on the bottom edge.
Image heap(Size size, double coinDiameter, unsigned seed = 1);

/// A brilliant, seen from the side.
Image gem(double width, Color color);

Image crown(double width);

/// Something that flies through the air.
struct Toss {
    Point at;
    double diameter = 40;
    double turn = 0;
    double tilt = 0;
};

void tossCoins(Image& image, std::initializer_list<Toss> coins);

}  // namespace quenzy::baker::treasure
