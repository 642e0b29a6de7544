#pragma once

namespace quenzy {

/// The player's five options, as they stand until the player changes them. The options overlay owns
/// the live record, and the running title reads it through a reference.
struct OptionSettings {
    bool shake2spin = false;
    bool sound = true;
    bool backlight = true;
    bool touch2spin = false;
    bool turbo = false;

    friend bool operator==(const OptionSettings&, const OptionSettings&) = default;
};

}  // namespace quenzy
