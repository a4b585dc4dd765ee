#pragma once
// A local notification asked for while the notification component is not there.
#include <ctime>
#include <string>

namespace ThirdInnerSdk {

struct NotificationCacheData {
    int triggerId = 0;
    std::time_t triggerDateTime = 0;  // local time as seconds since the epoch
    std::string triggerTitle;
    std::string triggerText;
    int badgeNumber = -1;
};

}  // namespace ThirdInnerSdk
