/*
 * Draws pseudo-random numbers from four 32-bit words of state that are filled from one 64-bit
 * seed. Random's static methods share a single stream, so a draw made through one of them shifts
 * what the others return next, while a separate RandomStream advances alone. The shared state has
 * no lock.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

struct State {
    RandomStream stream;
    uint64_t seed = 1;
};
State& S() {
    static State st;
    return st;
}
}  // namespace

RandomStream::RandomStream(uint64_t seed) {
    uint64_t x = seed;
    // Both calls advance x, and the mix is one-to-one, so a and b cannot both be zero. An all-zero
    // state would stay zero for good.
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomStream::NextU32() {
    uint32_t* s = s_;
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

float RandomStream::value() {
    // Keeps 24 bits, as many as a float holds exactly. The divisor is 16777215, so the largest
    // draw gives exactly 1.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

int RandomStream::Range(int a, int b) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (b <= a) return a;
    // Widened before subtracting, since b - a can exceed an int. For Range(3, 7) the span is 4,
    // and a draw of 0x80000000 gives r = 2, so 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift keeps it unbiased enough for game draws and exact in range.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(r));
}

void Random::InitState(uint64_t seed) {
    S() = State{RandomStream(seed), seed};
}
uint64_t Random::seed() {
    return S().seed;
}
float Random::value() {
    return S().stream.value();
}
float Random::Range(float a, float b) {
    return a + (b - a) * value();
}
int Random::Range(int a, int b) {
    return S().stream.Range(a, b);
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        // Points outside the ball are drawn again, so the number of draws used varies. Braces
        // evaluate left to right, which fixes x, y, z as the draw order.
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        float m = v.sqrMagnitude();
        // Very short vectors are refused too, because scaling them up would magnify rounding
        // errors.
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
