/*
 * Sends events to the SDK, or to the start-up cache while _sdk is null. The named game events are
 * built in the one shared _dictParams, which each builder clears before filling, and go straight
 * to SendAnalyticsEvent without passing through a collector. Because the map is shared, filling
 * and sending must stay together, with no other event built in between. A std::exception thrown by
 * a send is logged here and goes no further.
 */
#include "sdk/AnalysticsUtil.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/PlatformBridge.h"
#include "sdk/AnalysticsCacher.h"
#include "sdk/ThirdSDK.h"

namespace ThirdSdk {

void AnalysticsUtil::Init() {
    _sdk = &ThirdSDK::inst();
    _arrCollector[0] =
        Collector([](std::string n, const AnalyticsParams* p) { ThirdSDK::inst().SendAnalyticsEvent(n, p); });
    _arrCollector[1] = Collector(
        [](std::string n, const AnalyticsParams* p) { ThirdSDK::inst().SendFacebookAnalyticsEvent(n, p); });
    _arrCollector[2] = Collector(
        [](std::string n, const AnalyticsParams* p) { ThirdSDK::inst().SendSingularAnalyticsEvent(n, p); });
    using foundation::LevelEvents;
    // Removing each handler before adding it keeps a single subscription when Init runs again;
    // otherwise a level would be reported twice.
    LevelEvents::LEVEL_BEGIN -= &AnalysticsUtil::CollectMixGameStart;
    LevelEvents::LEVEL_BEGIN += &AnalysticsUtil::CollectMixGameStart;
    LevelEvents::LEVEL_END -= &AnalysticsUtil::OnLevelEnd;
    LevelEvents::LEVEL_END += &AnalysticsUtil::OnLevelEnd;
}

void AnalysticsUtil::OnLevelEnd(const foundation::LevelResult& result) {
    // Must come first, because it clears the map that the lines below add to. Only the outcome
    // "won" counts as passed; any other text gives fail 1.
    SetGameEndParams(result.level, result.seconds, result.outcome == "won");
    // Where players drop: how the level ended and how far they got.
    _dictParams.Set("outcome", result.outcome);
    // Without a cause the parameter is left out rather than sent blank, and the clear above keeps
    // an earlier level's cause from lingering.
    if (!result.cause.empty()) _dictParams.Set("cause", result.cause);
    _dictParams.Set("rooms_destroyed", static_cast<int32_t>(result.roomsDestroyed));
    _dictParams.Set("room_count", static_cast<int32_t>(result.roomCount));
    SendEventWithLocalParams("game_end");
}

void AnalysticsUtil::Collect(const std::string& strEvent, const AnalyticsParams* dictParams, int typeSdk) {
    try {
        // Checked before the cast, since -1 as a size_t would become a huge index. Types 0 to 2
        // pass; a 3 throws into the catch below and is logged as a lost event.
        if (typeSdk < 0 || typeSdk >= static_cast<int>(_arrCollector.size()))
            throw std::out_of_range("no collector of SDK type " + std::to_string(typeSdk));
        _arrCollector[static_cast<size_t>(typeSdk)](strEvent, dictParams);
    } catch (const std::exception& e) {
        engine::Log::Error("analytics event ", strEvent, " lost: ", e.what());
    }
}

void AnalysticsUtil::CollectEvent(const std::string& strEvent, int typeSdk) {
    if (!_sdk) {
        AnalysticsCacher::inst().AppendCache(strEvent, nullptr, typeSdk);
        return;
    }
    Collect(strEvent, nullptr, typeSdk);
}

void AnalysticsUtil::CollectEventNoCache(const std::string& strEvent, const AnalyticsParams* dictParams,
                                         int typeSdk) {
    // The cache's drain sends through here, so nothing is queued again: without _sdk the event is
    // dropped.
    if (!_sdk) return;
    Collect(strEvent, dictParams, typeSdk);
}

void AnalysticsUtil::SendEventWithLocalParams(const std::string& evtName) {
    if (!_sdk) {
        // The cache turns the parameters into text during this call, so later events may clear
        // _dictParams without changing the one that waits.
        AnalysticsCacher::inst().AppendCache(evtName, &_dictParams, 0);
        return;
    }
    try {
        _sdk->SendAnalyticsEvent(evtName, &_dictParams);
    } catch (const std::exception& e) {
        engine::Log::Error("analytics event ", evtName, " lost: ", e.what());
    }
}

void AnalysticsUtil::CollectMixGameStart(int lv) {
    _dictParams.Clear();
    _dictParams.Set("game_stage", static_cast<int32_t>(lv));
    SendEventWithLocalParams("game_start");
}

// Level 7 lost after 42.5 seconds gives game_stage 7, game_time 42.5 and fail 1. The network state
// is read now, so an event that waits in the cache still carries the state at the level's end.
void AnalysticsUtil::SetGameEndParams(int lv, float duration, bool passed) {
    _dictParams.Clear();
    _dictParams.Set("game_stage", static_cast<int32_t>(lv));
    _dictParams.Set("game_time", duration);
    _dictParams.Set("fail", static_cast<int32_t>(passed ? 0 : 1));
    _dictParams.Set("net_state", NetState());
}

// Sends the same event name as OnLevelEnd, but without outcome, cause and rooms. Calling it for a
// level that also raises LEVEL_END would report that level's end twice.
void AnalysticsUtil::CollectMixGameEnd(int lv, float duration, bool passed) {
    SetGameEndParams(lv, duration, passed);
    SendEventWithLocalParams("game_end");
}

void AnalysticsUtil::CollectFbDeepLink(const std::string& url) {
    _dictParams.Clear();
    _dictParams.Set("source", url);
    engine::Log::Info("FROM_AD ", url, " ");
    SendEventWithLocalParams("from_ad");
}

void AnalysticsUtil::CollectZefCross(const std::string& url) {
    _dictParams.Clear();
    _dictParams.Set("source", url);
    SendEventWithLocalParams("from_zefnook");
}

void AnalysticsUtil::CollectTenjinDeepLink(const std::string& adNetwork, const std::string& campaignName,
                                           int cntTry) {
    _dictParams.Clear();
    _dictParams.Set("ad_network", adNetwork);
    _dictParams.Set("campaign_name", campaignName);
    _dictParams.Set("cnt_tjdl", static_cast<int32_t>(cntTry));
    engine::Log::Info("FROM_TJ ", adNetwork, " ", campaignName);
    SendEventWithLocalParams("from_tenjin");
}

int64_t AnalysticsUtil::NetState() {
    return engine::PlatformBridge::inst().CallStatic<int64_t>("android.net.ConnectivityManager",
                                                              "activeNetworkType", int64_t{0});
}

// With _sdk null again, events take the cache path until the next Init. The level handlers are not
// detached here, which Init's removal before adding allows for.
void AnalysticsUtil::Reset() {
    isTest = false;
    uid.clear();
    useUMeng = false;
    _sdk = nullptr;
    _dictParams = {};
    for (Collector& c : _arrCollector) c.Clear();
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&AnalysticsUtil::Reset);
}  // namespace

}  // namespace ThirdSdk
