#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of its value.
#include <cstdint>

namespace engine {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The easing of every tween that names none. Sequences and delayed calls run linearly instead.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back curves swing past their ends (about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;

class Easing {
public:
    // 0 at t <= 0 and 1 at t >= 1 for every curve; back and elastic curves leave 0..1 in between.
    // `overshoot` shapes the back curves only.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

}  // namespace engine
