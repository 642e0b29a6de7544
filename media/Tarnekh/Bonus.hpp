#pragma once

#include "Baker/TitleKit.hpp"

namespace quenzy::baker::temple {

/// Orders the selection screen, the banner and the closing total. The banner hides the logo behind `view`,
/// the top of the game page without it.
void orderBonus(const Title& title, const Once& view, const Once& wall);

}  // namespace quenzy::baker::temple
