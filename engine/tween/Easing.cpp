/*
 * Computes eased progress from linear progress, one closed formula per curve. Evaluate settles
 * both ends before the switch, so the formulas see only values between 0 and 1 and need not hit
 * the ends exactly. Power and bounce curves derive their out form by mirroring, 1 - f(1 - t), and
 * in-out forms join two half-height pieces at t = 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of the same steepness. As k equals d squared, the first reaches 1 at t = 1/2.75;
// each later one is centred on its own interval and raised so that it touches 1 at both ends. For
// t = 0.5 the second applies: 7.5625 * 0.04545² + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Expects n of at least 1; the loop multiplies n - 1 times.
float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

// Out and in-out forms of the power curves t^n.
float PowerOut(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
float PowerInOut(float t, int n) {
    // 2^(n-1) makes both halves meet at 0.5. For n = 3 the factor is 4: t = 0.25 gives 0.0625 and
    // t = 0.75 gives 0.9375.
    float k = static_cast<float>(1 << (n - 1));
    return t < 0.5f ? k * Pow(t, n) : 1.0f - k * Pow(1.0f - t, n);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float s) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(Mathf::PI * t));
        case Ease::InQuad:
            return Pow(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return Pow(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return Pow(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return Pow(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            // Starts near 2^-10, about 0.001, instead of 0; the early return supplies the exact 0.
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(t * (2.0f - t));
        case Ease::InOutCirc: {
            float u = 2.0f * t;
            return u < 1.0f ? 0.5f * (1.0f - std::sqrt(1.0f - u * u))
                            : 0.5f * (1.0f + std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)));
        }
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 by default; t = 0.5 gives about
            // -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the swing; the larger factor
            // brings it back to about 10 % for the default overshoot.
            float k = s * 1.525f, u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((k + 1.0f) * u - k);
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InElastic: {
            // The quarter-period shift puts the sine at -1 when t = 1, so the curve arrives at
            // exactly 1.
            constexpr float p = 0.3f, shift = p / 4.0f;
            return -std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * kTwoPi / p);
        }
        case Ease::OutElastic: {
            constexpr float p = 0.3f, shift = p / 4.0f;
            return std::exp2(-10.0f * t) * std::sin((t - shift) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            // At u = 0 the wave is -1 and both branches give 0.5, so the halves join.
            constexpr float p = 0.45f, shift = p / 4.0f;
            float u = 2.0f * t - 1.0f;
            float wave = std::sin((u - shift) * kTwoPi / p);
            return u < 0.0f ? -0.5f * std::exp2(10.0f * u) * wave
                            : 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
