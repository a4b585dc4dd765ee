#pragma once
// Screen cut-out queries of the device, through the platform bridge; each failure answers its fallback.
#include <string>

namespace ThirdInnerSdk {

class ThirdScreenAdaptUtil {
public:
    static constexpr int StandDpi = 160;

    static bool HasCutoutInScreen();
    // 60 with a cut-out, else 0.
    static int CutoutSize();
    // From the upper-cased device model: SAMSUNG 5, HUAWEI 1, VIVO 4, OPPO 3, XIAOMI 2, else 0.
    static int manufacturer();
    static int ManufacturerOf(const std::string& deviceModel);
    static bool HasCutoutOfManufacturer();
    static int CutoutSizeOfManufacturer();
    static bool IsPad() { return false; }
    static bool IsAS() { return false; }
    static bool hasBangs() { return false; }
};

}  // namespace ThirdInnerSdk
