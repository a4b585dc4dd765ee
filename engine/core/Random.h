#pragma once
// The one random source of the game. Seeded (--seed); the same seed gives the same draws on every
// machine, so it uses its own generator (xoshiro128**) and conversions rather than the library's.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A sequence of draws of its own, for a player outside the game (the bot) whose draws must leave the
// game's sequence as a person's taps would: a replay, which has no bot, then draws the same.
class RandomStream {
public:
    RandomStream() : RandomStream(1) {}
    explicit RandomStream(uint64_t seed);
    uint32_t NextU32();
    float value();  // [0, 1]
    // Uniform integer in [a, b), b excluded; a when b <= a.
    int Range(int a, int b);

private:
    uint32_t s_[4];
};

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform float in [a, b] (both ends included).
    static float Range(float a, float b);
    // Uniform integer in [a, b), b excluded; a when b <= a.
    static int Range(int a, int b);
    static float value();  // [0, 1]
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
    static uint64_t seed();
};

}  // namespace engine
