#pragma once

#include "Rules/Credits.hpp"

namespace quenzy {

/// Books the four-hour collect, whole or not at all, and starts the next four hours. Answers what it paid.
Credits collectFreeCredits();

}  // namespace quenzy
