/*
 * Builds the curves from two basic ones that start slowly, by mirroring and halving them.
 */
#include "Platform/Time/Easing.hpp"

#include <algorithm>
#include <cmath>

namespace quenzy {
namespace {

using Curve = float (*)(float);

float quadratic(float t) {
    return t * t;
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float easeOut(Curve curve, float t) {
    return 1 - curve(1 - t);
}

// Each half runs the curve at double speed over half the way: quadratic at 0.75 gives 1 - 0.5 *
// 0.5 / 2 = 0.875.
float easeInOut(Curve curve, float t) {
    return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float ease(Easing easing, float t) {
    // The exponential curve starts at 2^-10, not at 0, so the ends are answered apart.
    if (t <= 0 || t >= 1) {
        return std::clamp(t, 0.0F, 1.0F);
    }
    switch (easing) {
        case Easing::Linear: break;
        case Easing::OutQuad: return easeOut(quadratic, t);
        case Easing::InOutQuad: return easeInOut(quadratic, t);
        case Easing::InExpo: return exponential(t);
        case Easing::OutExpo: return easeOut(exponential, t);
        case Easing::InOutExpo: return easeInOut(exponential, t);
    }
    return t;
}

}  // namespace quenzy
