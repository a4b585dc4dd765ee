#pragma once
// The game's analytics entry point. From Init on, every level's start and end (foundation::LevelEvents)
// is sent as "game_start" and "game_end". Collectors by SDK type: 0 the analytics back end (ignore list
// applied), 1 the social event log, 2 the attribution log (not wired). Before Init, events without
// parameters and the named game events wait in the start-up cache; a collector that throws is logged
// and the caller goes on. Main thread.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/core/LevelEvents.h"
#include "foundation/core/Multicast.h"
#include "sdk/AnalyticsParams.h"

namespace ThirdSdk {

class ThirdSDK;

class AnalysticsUtil {
public:
    using Collector = foundation::Multicast<void(std::string, const AnalyticsParams*)>;

    static inline bool isTest = false;
    static inline std::string uid;
    static inline bool useUMeng = false;

    static void Init();
    static bool isInit() { return _sdk != nullptr; }
    static void CollectEvent(const std::string& strEvent, int typeSdk);
    static void CollectEventNoCache(const std::string& strEvent, const AnalyticsParams* dictParams,
                                    int typeSdk);
    static void SendEventWithLocalParams(const std::string& evtName);

    static void CollectMixGameStart(int lv);
    static void CollectMixGameEnd(int lv, float duration, bool passed);
    static void CollectFbDeepLink(const std::string& url);
    static void CollectZefCross(const std::string& url);
    static void CollectTenjinDeepLink(const std::string& adNetwork, const std::string& campaignName,
                                      int cntTry);

    // 0 no network, 1 mobile data, 2 local network.
    static int64_t NetState();
    // The state before Init.
    static void Reset();

private:
    // game_end with the level's outcome, cause and rooms beside the stage, time and fail.
    static void OnLevelEnd(const foundation::LevelResult& result);
    static void SetGameEndParams(int lv, float duration, bool passed);
    static void Collect(const std::string& strEvent, const AnalyticsParams* dictParams, int typeSdk);

    static inline ThirdSDK* _sdk = nullptr;
    static inline AnalyticsParams _dictParams;
    static inline std::array<Collector, 3> _arrCollector;
};

}  // namespace ThirdSdk
