#pragma once
namespace foundation {

class ZefFloatExtend {
public:
    // Equal, or closer than epsilon.
    static bool NearlyEqual(float value1, float value2, float epsilon) {
        return value1 == value2 || (value1 > value2 ? value1 - value2 : value2 - value1) < epsilon;
    }
};

}  // namespace foundation
