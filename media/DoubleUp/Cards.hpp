#pragma once

#include "Baker/Kit.hpp"

namespace quenzy::baker {

enum class Suit { Spades, Hearts, Diamonds, Clubs };

/// A suit's sign of this height, centred on (0, 0).
Path pip(Suit suit, double height);
Paint inkOf(Suit suit);

Image ace(Suit suit);
Image cardBack();

/// For the row of the cards drawn so far.
Image smallAce(Suit suit);
Image smallCardBack();

}  // namespace quenzy::baker
