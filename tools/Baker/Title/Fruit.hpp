#pragma once

#include "Baker/Kit/Image.hpp"

/// The classic symbols of a fruit machine, glossy and outlined, without a shadow. `size` is the longer side.
namespace quenzy::baker::fruit {

Image cherries(double size);
Image lemon(double size);
Image orange(double size);
Image plum(double size);
Image grapes(double size);
Image melon(double size);
Image bell(double size);
Image seven(double size, const Paint& face);
Image star(double size);

}  // namespace quenzy::baker::fruit
