#pragma once

#include "Baker/TitleKit.hpp"

namespace quenzy::baker {

/// Orders the pictures of Velmorra's bonus game: the moon closes, and a wolf howls at it from a tomb.
void describeMoonShow(const Title& title);

}  // namespace quenzy::baker
