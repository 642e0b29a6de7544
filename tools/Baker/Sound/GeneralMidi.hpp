#pragma once

#include <string_view>

#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// The instrument or drum kit that scores call `name`.
Instrument instrumentNamed(std::string_view name);

/// The key that plays the drum `name` on a kit.
int keyOfDrum(std::string_view name);

}  // namespace quenzy::baker
