#pragma once

namespace quenzy::baker {

/// A second-order filter. It can be retuned while it runs.
class Biquad {
public:
    struct Tuning {
        double b0, b1, b2, a1, a2;
    };

    static Tuning bandPass(double hertz, double resonance);
    static Tuning highPass(double hertz, double resonance);
    static Tuning lowPass(double hertz, double resonance);

    Biquad() = default;
    explicit Biquad(const Tuning& tuning) : tuning_(tuning) {}

    void tune(const Tuning& tuning) { tuning_ = tuning; }

    double operator()(double input) {
        const double output = tuning_.b0 * input + near_;
        near_ = tuning_.b1 * input - tuning_.a1 * output + far_;
        far_ = tuning_.b2 * input - tuning_.a2 * output + FLOOR;
        return output;
    }

private:
    static constexpr double FLOOR = 1e-20;  // keeps a silent filter out of the slow denormal numbers

    Tuning tuning_{};
    double near_ = 0;
    double far_ = 0;
};

}  // namespace quenzy::baker
