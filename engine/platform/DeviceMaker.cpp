/*
 * Finds the maker by looking for known names anywhere in the model text, whatever its case;
 * Current feeds Of with the bridge's answer.
 */
#include "engine/platform/DeviceMaker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/platform/PlatformBridge.h"

namespace engine {

int DeviceMaker::Of(const std::string& deviceModel) {
    static constexpr std::array<std::pair<const char*, int>, 5> kMakers{
        {{"SAMSUNG", 5}, {"HUAWEI", 1}, {"VIVO", 4}, {"OPPO", 3}, {"XIAOMI", 2}}};
    std::string upper = deviceModel;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The table's order is the priority: a model text holding two of the names gets the number of
    // the earlier row.
    for (const auto& [name, maker] : kMakers)
        if (upper.find(name) != std::string::npos) return maker;
    return 0;
}

int DeviceMaker::Current() {
    return Of(PlatformBridge::inst().CallStatic<std::string>("android.os.Build", "MODEL", "n/a"));
}

}  // namespace engine
