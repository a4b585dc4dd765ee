/*
 * Turns ad activity and three bus events into analytics events. Parameter sets are borrowed from a
 * pool, filled, and returned by SendAnalyticsEvent once sent. Paid ad values feed two sums kept in
 * PlayerPrefs: one restarts after each revenue event, the other grows over the whole time and
 * triggers the milestone events. Init loads both sums and the ignore list, so it has to run before
 * CollectAdData.
 */
#include "sdk/inner/InternalEventManager.h"

#include <charconv>

#include "engine/core/PlayerPrefs.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdSDK.h"
#include "sdk/inner/CommonManager.h"

namespace ThirdInnerSdk {

using engine::PlayerPrefs;
using ThirdSdk::ThirdEventListener;

void InternalEventManager::Init() {
    // A second call would register the listeners again and handle each bus event twice.
    if (_isInitComplete) return;
    _isInitComplete = true;
    auto& bus = ThirdSdk::ThirdEvent::inst();
    bus.AddListener(ThirdSdk::TET_FB_DEEP_LINK_URL_FIRST_GET,
                    ThirdEventListener(this, &InternalEventManager::OnFbDeepLinkFirstGet));
    bus.AddListener(ThirdSdk::TET_GET_APP_SET_ID,
                    ThirdEventListener(this, &InternalEventManager::OnGetAppSetId));
    bus.AddListener(ThirdSdk::TET_ZEF_CROSS_URL,
                    ThirdEventListener(this, &InternalEventManager::OnZefCrossUrl));
    if (PlayerPrefs::HasKey(TOTAL_ACCUMULATE_PAID))
        _totalAccumulatePaid = PlayerPrefs::GetFloat(TOTAL_ACCUMULATE_PAID);
    // Despite its name, this key holds the amount gathered since the last revenue event.
    if (PlayerPrefs::HasKey(THRESHOLD_INDEX)) _prevAccumulatePaid = PlayerPrefs::GetFloat(THRESHOLD_INDEX);
    std::string list = IGNORE_EVT_LIST;
    // Splits at commas without trimming: "a,b" gives "a" and "b", while a space after a comma
    // would become part of the name and stop it from matching.
    for (size_t start = 0;;) {
        size_t comma = list.find(',', start);
        _ignoreEvents.insert(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

ThirdSdk::AnalyticsParams InternalEventManager::GetEventDicFromCache() {
    return _lstEventDicCache.Get();
}

void InternalEventManager::PushEventDicToCache(ThirdSdk::AnalyticsParams dic) {
    _lstEventDicCache.Release(std::move(dic));
}

void InternalEventManager::SendAnalyticsEvent(const std::string& name, ThirdSdk::AnalyticsParams dic) {
    ThirdSdk::ThirdSDK::inst().SendAnalyticsEvent(name, &dic);
    PushEventDicToCache(std::move(dic));
}

void InternalEventManager::CollectAdData(const std::string& strEvent, const std::string& source,
                                         const std::string& unit, const std::string& reason, int64_t game,
                                         int64_t fcnt, int64_t ftotal, double loadSec, double paidValue,
                                         const std::string& scene, const std::string& group, int adType,
                                         int paidType) {
    // An ignored event returns before the sums are touched, so its paid value is not counted
    // either.
    if (_ignoreEvents.count(strEvent)) return;
    ThirdSdk::AnalyticsParams d = GetEventDicFromCache();
    d.Set("source", source);
    d.Set("unit", unit);
    if (!reason.empty()) d.Set("reason", reason);
    // Parameters are left out when they hold their "not given" value: -1 for loadSec, game and
    // adType, 0 for fcnt, ftotal and paidType, and empty for the texts.
    if (loadSec != -1) d.Set("load_sec", loadSec);
    if (game != -1) d.Set("game_name", game);
    if (fcnt != 0) d.Set("fcnt", fcnt);
    if (ftotal != 0) d.Set("ftotal", ftotal);
    if (!scene.empty()) d.Set("scene", scene);
    if (!group.empty()) d.Set("group", group);
    if (adType != -1) d.Set("adType", static_cast<int32_t>(adType));
    if (paidType != 0) {
        d.Set("paidType", static_cast<int32_t>(paidType));
        d.Set("paidValue", paidValue);
        // Any revenue or milestone event this triggers goes out ahead of the ad event itself.
        CheckSendAdAccumulatePaid(paidValue);
        SaveTotalAccumulatePaid(paidValue);
    }
    SendAnalyticsEvent(strEvent, std::move(d));
}

void InternalEventManager::CheckSendAdAccumulatePaid(double paidValue) {
    _prevAccumulatePaid += paidValue;
    if (_prevAccumulatePaid >= REVENUE_EVENT_STEP) {
        ThirdSdk::AnalyticsParams d = GetEventDicFromCache();
        d.Set("currency", std::string("USD"));
        d.Set("value", _prevAccumulatePaid);
        SendAnalyticsEvent("Total_Ads_Revenue_001", std::move(d));
        // The whole sum is reported and nothing carried over: with a step of 1, payments of 0.5
        // and 0.75 send 1.25 and restart at 0.
        _prevAccumulatePaid = 0;
    }
    // Saved on each call and after the reset, so a restart neither loses progress nor reports a
    // sum twice.
    PlayerPrefs::SetFloat(THRESHOLD_INDEX, static_cast<float>(_prevAccumulatePaid));
}

void InternalEventManager::SaveTotalAccumulatePaid(double paidValue) {
    const double prev = _totalAccumulatePaid;
    const double cur = prev + paidValue;
    if (_lstSendEventParam) {
        const uint64_t now = CommonManager::inst().GetUtcSecond();
        const uint64_t installed = CommonManager::inst().utcInstallTime();
        for (const auto& p : *_lstSendEventParam) {
            // A limit of 0 means none. Installed at 1000 with a limit of 60, the milestone still
            // counts at 1060 but not at 1061.
            if (p.limitSec != 0 && installed + p.limitSec < now) continue;
            const double milestone = MilestoneValue(p.checkPaid);
            // Fires on the payment that carries the total across: for a milestone of 1 and a small
            // epsilon, going from 0.75 to 1.25 sends it, and the next call starts above it and
            // stays silent.
            if (prev < milestone - MONEY_EPSILON && cur > milestone + MONEY_EPSILON)
                ThirdSdk::ThirdSDK::inst().SendFacebookAnalyticsEvent("fb_" + p.eventName, nullptr);
        }
    }
    _totalAccumulatePaid = cur;
    PlayerPrefs::SetFloat(TOTAL_ACCUMULATE_PAID, static_cast<float>(_totalAccumulatePaid));
}

void InternalEventManager::AddAdPaidSentEventParam(float checkPaid, uint32_t limitSec,
                                                   const std::string& eventName) {
    if (!_lstSendEventParam) _lstSendEventParam.emplace();
    _lstSendEventParam->push_back({checkPaid, limitSec, eventName});
}

// Goes through the shortest decimal text to drop the float's rounding error: 0.1f widened directly
// is about 0.1000000015, but as the text "0.1" it parses to the double nearest 0.1.
double InternalEventManager::MilestoneValue(float checkPaid) {
    char text[32];
    auto r = std::to_chars(text, text + sizeof text, checkPaid);
    double value = checkPaid;
    std::from_chars(text, r.ptr, value);
    return value;
}

std::string InternalEventManager::CutScheme(const std::string& link) {
    auto at = link.find("://");
    return at == std::string::npos ? link : link.substr(at + 3);
}

void InternalEventManager::OnFbDeepLinkFirstGet(std::any obj) {
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    const std::string* link = std::any_cast<std::string>(&obj);
    if (!link || link->empty()) return;
    ThirdSdk::AnalyticsParams d = GetEventDicFromCache();
    d.Set("source", CutScheme(*link));
    d.Set("ad_network", std::string("fb"));
    SendAnalyticsEvent("from_ad", std::move(d));
}

void InternalEventManager::OnGetAppSetId(std::any obj) {
    const std::string* id = std::any_cast<std::string>(&obj);
    if (!id || id->empty()) return;
    ThirdSdk::AnalyticsParams d = GetEventDicFromCache();
    d.Set("app_set_id", *id);
    SendAnalyticsEvent("S_ASCRIBE_INFO", std::move(d));
    // Stores only a mark that an id was reported, not the id.
    PlayerPrefs::SetInt(APP_SET_ID, 1);
}

void InternalEventManager::OnZefCrossUrl(std::any obj) {
    const std::string* campaign = std::any_cast<std::string>(&obj);
    ThirdSdk::AnalyticsParams d = GetEventDicFromCache();
    // Unlike the two handlers above, this one still sends its event without a text payload, with
    // an empty source.
    d.Set("source", campaign ? *campaign : std::string());
    SendAnalyticsEvent("from_zefnook", std::move(d));
}

}  // namespace ThirdInnerSdk
