#pragma once

namespace quenzy {

/// The only source of chance that the rules know.
class Dice {
public:
    virtual ~Dice() = default;

    /// A whole number from `low` to `high`, both included, each as likely as any other.
    virtual int roll(int low, int high) = 0;
};

}  // namespace quenzy
