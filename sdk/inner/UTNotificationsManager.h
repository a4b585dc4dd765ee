#pragma once
// Local notifications. Nothing initialises the notification component on this device, so requests are
// collected in memory only.
#include <ctime>
#include <string>
#include <vector>

#include "foundation/core/SingletonBase.h"
#include "sdk/inner/NotificationCacheData.h"

namespace ThirdInnerSdk {

class UTNotificationsManager : public foundation::SingletonBase<UTNotificationsManager> {
public:
    void ScheduleNotification(int id, std::time_t triggerDateTime, const std::string& title,
                              const std::string& text, int badgeNumber);
    void ScheduleNotification(int id, int triggerInSeconds, const std::string& title, const std::string& text,
                              int badgeNumber);
    void CancelNotification(int id);
    const std::vector<NotificationCacheData>& cached() const { return _lstCacheData; }

private:
    friend class foundation::SingletonBase<UTNotificationsManager>;
    UTNotificationsManager() = default;

    bool _isInitComplete = false;
    bool _hasDelegate = false;  // the notification component; none on this device
    std::vector<NotificationCacheData> _lstCacheData;
};

}  // namespace ThirdInnerSdk
