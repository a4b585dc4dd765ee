#pragma once
// The device's maker, from the model text the platform reports: the screen cut-out queries differ per
// maker. One mapping for the SDK layer and the game's screen adaptation.
#include <string>

namespace engine {

class DeviceMaker {
public:
    // From the upper-cased model, tested in this order: SAMSUNG 5, HUAWEI 1, VIVO 4, OPPO 3, XIAOMI 2,
    // else 0 ("n/a" too).
    static int Of(const std::string& deviceModel);
    // Of the model the platform bridge reports ("n/a" where there is none, as on the desktop).
    static int Current();
};

}  // namespace engine
