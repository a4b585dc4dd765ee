#pragma once
namespace foundation {

class ZefDoubleExtend {
public:
    // Equal, or closer than epsilon.
    static bool NearlyEqual(double value1, double value2, double epsilon) {
        return value1 == value2 || (value1 > value2 ? value1 - value2 : value2 - value1) < epsilon;
    }
};

}  // namespace foundation
