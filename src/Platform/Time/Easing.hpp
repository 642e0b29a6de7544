#pragma once

namespace quenzy {

enum class Easing { Linear, OutQuad, InOutQuad, InExpo, OutExpo, InOutExpo };

/// How far an animation has got when the share `t` of its time has passed. Exact at 0 and 1.
float ease(Easing easing, float t);

}  // namespace quenzy
