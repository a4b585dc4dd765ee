#include "sdk/inner/UTNotificationsManager.h"

namespace ThirdInnerSdk {

void UTNotificationsManager::ScheduleNotification(int id, std::time_t when, const std::string& title,
                                                  const std::string& text, int badgeNumber) {
    if (_isInitComplete && _hasDelegate) return;  // the component would take it; it does nothing here
    _lstCacheData.push_back({id, when, title, text, badgeNumber});
}

void UTNotificationsManager::ScheduleNotification(int id, int triggerInSeconds, const std::string& title,
                                                  const std::string& text, int badgeNumber) {
    ScheduleNotification(id, std::time(nullptr) + triggerInSeconds, title, text, badgeNumber);
}

void UTNotificationsManager::CancelNotification(int) {
    // Only the component could cancel, and there is none.
}

}  // namespace ThirdInnerSdk
