#pragma once
// The layer's own analytics events: install attribution (deep link, app set id, cross-promotion),
// the ad events of the ad units, and the ad-revenue sums and milestones. Main thread.
#include <any>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/SingletonBase.h"
#include "sdk/AnalyticsParams.h"
#include "sdk/AnalyticsParamsPool.h"
#include "sdk/inner/AdPaidSendEventParam.h"

namespace ThirdInnerSdk {

class InternalEventManager : public foundation::SingletonBase<InternalEventManager> {
public:
    static constexpr const char* IGNORE_EVT_LIST = "ad_check,ad_request,ad_error,ad_scene_show";
    static constexpr const char* TOTAL_ACCUMULATE_PAID = "zefnook_total_accumulate_paid";
    static constexpr const char* THRESHOLD_INDEX = "zefnook_threshold_index";
    static constexpr const char* APP_SET_ID = "zefnook_app_set_id";
    static constexpr double REVENUE_EVENT_STEP = 0.01;
    // Sums of dollar amounts carry rounding noise far below the micro-dollar that revenue is counted in;
    // a milestone is crossed only by more than this.
    static constexpr double MONEY_EPSILON = 1e-9;

    void Init();
    void CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                       const std::string& reason, int64_t game, int64_t fcnt, int64_t ftotal, double loadSec,
                       double paidValue, const std::string& scene, const std::string& group, int adType,
                       int paidType);
    void AddAdPaidSentEventParam(float checkPaid, uint32_t limitSec, const std::string& eventName);
    double GetTotalAccumulatePaid() const { return _totalAccumulatePaid; }
    void SetAdsLTVThresholdVal(const std::string& val) { _adsLTVThreshold = val; }

    // The milestone as the decimal amount it was written as (0.05f → 0.05).
    static double MilestoneValue(float checkPaid);
    // "scheme://rest" → "rest"; a link without "://" whole.
    static std::string CutScheme(const std::string& link);

private:
    friend class foundation::SingletonBase<InternalEventManager>;
    InternalEventManager() = default;
    void OnFbDeepLinkFirstGet(std::any obj);
    void OnGetAppSetId(std::any obj);
    void OnZefCrossUrl(std::any obj);
    void CheckSendAdAccumulatePaid(double paidValue);
    void SaveTotalAccumulatePaid(double paidValue);
    ThirdSdk::AnalyticsParams GetEventDicFromCache();
    void PushEventDicToCache(ThirdSdk::AnalyticsParams dic);
    void SendAnalyticsEvent(const std::string& name, ThirdSdk::AnalyticsParams dic);

    double _prevAccumulatePaid = 0;
    double _totalAccumulatePaid = 0;
    std::string _adsLTVThreshold;
    bool _isInitComplete = false;
    ThirdSdk::AnalyticsParamsPool _lstEventDicCache;
    std::set<std::string> _ignoreEvents;
    std::optional<std::vector<AdPaidSendEventParam>> _lstSendEventParam;
};

}  // namespace ThirdInnerSdk
