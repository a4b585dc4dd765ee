/*
 * Turns a finished level into at most three events, one for each table that holds its key. Level
 * 12 ended with type 1 is looked up as "1_12,", trailing comma included.
 */
#include "sdk/AdOptimizeCollector.h"

#include "sdk/AnalysticsUtil.h"

namespace ThirdSdk {

void AdOptimizeCollector::OnGameEnd(int lv, int type) {
    const std::string key = std::to_string(type) + "_" + std::to_string(lv) + ",";
    if (auto it = FACEBOOK_EVT.find(key); it != FACEBOOK_EVT.end())
        AnalysticsUtil::CollectEvent(it->second, 1);
    if (auto it = SIGNULAR_EVT.find(key); it != SIGNULAR_EVT.end())
        AnalysticsUtil::CollectEvent(it->second, 2);
    if (auto it = FIREBASE_EVT.find(key); it != FIREBASE_EVT.end())
        AnalysticsUtil::CollectEvent(it->second, 0);
}

}  // namespace ThirdSdk
