#pragma once

#include "Baker/Title/Title.hpp"

namespace quenzy::baker {

/// The three pages put together much as the game does it, and all symbols: for judging the artwork.
Image proofOf(const Title& title);

}  // namespace quenzy::baker
