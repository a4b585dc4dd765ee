/*
 * Produces every draw from one process-wide state, which starts from seed 1 until InitState
 * replaces it. NextU32 advances that state, and the other draws are built on it, so each call
 * shifts the results of later ones. No lock guards the state.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
struct State {
    uint32_t s[4];
    uint64_t seed;
};
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
State Make(uint64_t seed) {
    State st{};
    st.seed = seed;
    uint64_t x = seed;
    // The two calls advance x and so give different outputs. They cannot both be zero, a state the
    // generator would never leave.
    uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    return st;
}
State& S() {
    static State st = Make(1);
    return st;
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::InitState(uint64_t seed) { S() = Make(seed); }
uint64_t Random::seed() { return S().seed; }

uint32_t Random::NextU32() {
    uint32_t* s = S().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// The top 24 bits fit a float exactly; the largest, 16777215, divided by itself gives 1.
float Random::value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

int Random::Range(int a, int b) {
    // An empty range consumes no draw, so the later sequence is unchanged.
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift keeps it unbiased enough for game draws and exact in range.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    // For Range(3, 7) the span is 4; a draw of 0x80000000 gives r = 2 and the result 5.
    return static_cast<int>(a + static_cast<int64_t>(r));
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        float m = v.sqrMagnitude();
        // Points outside the ball would favour the cube's corners, and very short vectors would
        // divide by almost zero.
        if (m > 1e-4f && m <= 1.0f) return v / std::sqrt(m);
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
