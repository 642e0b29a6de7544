#pragma once

namespace quenzy {

/// The paytable page has come into view, or left it.
struct SetWintableTextVisible {
    bool value = false;
};

}  // namespace quenzy
