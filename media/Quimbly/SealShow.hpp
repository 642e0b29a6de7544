#pragma once

#include "Baker/TitleKit.hpp"

namespace quenzy::baker {

/// Orders the pictures of Quimbly's seals: each calls from its hole, and in the bonus game they meet and
/// kiss.
void describeSealShow(const Title& title);

}  // namespace quenzy::baker
