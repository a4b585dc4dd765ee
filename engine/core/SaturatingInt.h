#pragma once
// Integer arithmetic on stored and data values (progress counters, damage, coins) that stops at the
// ends of int instead of overflowing; `saturated` tells a caller that wants to warn.
#include <limits>

namespace engine {

class SaturatingInt {
public:
    static int Add(int a, int b, bool* saturated = nullptr) {
        return Clamp(static_cast<long long>(a) + b, saturated);
    }
    static int Sub(int a, int b, bool* saturated = nullptr) {
        return Clamp(static_cast<long long>(a) - b, saturated);
    }
    static int Mul(int a, int b, bool* saturated = nullptr) {
        return Clamp(static_cast<long long>(a) * b, saturated);
    }

private:
    static int Clamp(long long v, bool* saturated) {
        constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        const bool out = v < lo || v > hi;
        if (saturated) *saturated = out;
        return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
    }
};

}  // namespace engine
