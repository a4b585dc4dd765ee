/*
 * Keeps the ad layer's process-wide static state and the operations on it. AdAgent calls Init once
 * at start-up and OnUpdate on each frame; OnUpdate stores the time, then runs the ticker through
 * which the request centre advances. The hooks are optional: the wrappers here test a hook before
 * calling it and otherwise fall back to a fixed answer or a default path. FormatAdCfg rewrites a
 * parsed configuration in place, and the two banner and purchase sweeps act on the live units
 * first and on the pending requests last.
 */
#include "ads/ADUtil.h"

#include <algorithm>
#include <cctype>

#include "ads/ADCenter.h"
#include "ads/ADUnitBase.h"
#include "ads/AdReqCenter.h"
#include "ads/IBanner.h"
#include "engine/core/ProcessState.h"
#include "sdk/ThirdSDK.h"

namespace Ad {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Scene "a" with group "b" gives "a_b". The count query and the save both build their key here, so
// they agree on it.
std::string DailyKey(const std::string& scene, const std::string& group) {
    return scene + "_" + group;
}

bool IsBannerType(AD_TYPE t) {
    return t == AD_TYPE::BANNER || t == AD_TYPE::NATIVE_BANNER;
}

// Stops at the first unit whose type satisfies `pred`. A unit that ADCenter has no data for is
// skipped, so an empty group, or one with unknown units alone, gives false.
template <class Pred>
bool AnyUnitOf(const AdGroupRawData& group, Pred pred) {
    for (const AdUnitBrief& brief : group.units) {
        const AdUnitRawData* raw = ADCenter::FetchUnitInfo(brief.unit);
        if (raw && pred(raw->adType)) return true;
    }
    return false;
}

}  // namespace

void ADUtil::Init(ADExternalHandleDef::calleeMainThread mainThread,
                  ADExternalHandleDef::calleeFetchMainCamera fetchMainCamera,
                  ADExternalHandleDef::calleePipelineInovke pipelineInvoke) {
    calleeMainThread = std::move(mainThread);
    calleeFetchMainCamera = std::move(fetchMainCamera);
    calleePipleInvoke = std::move(pipelineInvoke);
    // Until this is set, OnUpdate only records the time and no request is driven.
    calleeMainTicker = [] { AdReqCenter::inst().OnTicker(); };
}

void ADUtil::OnUpdate(float realtime) {
    // The clock is stored before the ticker runs, so time checks made during the tick see this
    // frame's time and not the last one.
    realtimeSinceStartup = realtime;
    if (calleeMainTicker) calleeMainTicker();
}

// The comparison is strict: with a time-out of 60 and `since` 10, the answer is still false at 70
// and turns true just after. `since` must come from the same clock, realtimeSinceStartup.
bool ADUtil::IsUnitLoadOvertime(float since) {
    return realtimeSinceStartup - since > _unitLoadOvertimeSec;
}

// Null when no factory is installed, and also when the factory itself returns null, so callers
// must test the result.
std::shared_ptr<ADUnitBase> ADUtil::GenUnit(const AdUnitRawData& raw) {
    return _unitFactory ? _unitFactory(raw) : nullptr;
}

AD_CHANNEL ADUtil::Name2AD_CHANNEL(const std::string& name) {
    const std::string lower = Lower(name);
    // Index 0 needs no comparison because GOOGLE is also the fallback: "TopOn" matches index 7 and
    // gives TOPON, while "admob", an empty name and an unknown one all give GOOGLE.
    // AD_CHANNEL::NONE is not returned.
    for (size_t i = 1; i < AD_CHANNEL_NAME.size(); ++i)
        if (lower == AD_CHANNEL_NAME[i]) return static_cast<AD_CHANNEL>(i);
    return AD_CHANNEL::GOOGLE;
}

// Case is ignored but the rest must match in full: "Reward.Video" gives VIDEO, "video" gives NONE.
// An unknown format therefore stays visible as NONE, where an unknown platform turns into GOOGLE.
AD_TYPE ADUtil::Name2AD_TYPE(const std::string& name) {
    static const std::pair<const char*, AD_TYPE> kTypes[] = {
        {"banner", AD_TYPE::BANNER},
        {"interstitial", AD_TYPE::INTERSTITIAL},
        {"reward.video", AD_TYPE::VIDEO},
        {"native", AD_TYPE::NATIVE},
        {"native.interstitial", AD_TYPE::NATIVE_INTERSTITIAL},
        {"native.banner", AD_TYPE::NATIVE_BANNER}};
    const std::string lower = Lower(name);
    for (const auto& [text, type] : kTypes)
        if (lower == text) return type;
    return AD_TYPE::NONE;
}

void ADUtil::FormatAdCfg(AdCfg& cfg, const std::string& countryCode) {
    CountryDiffCvt(cfg, countryCode);
    // Zero or a negative value keeps the time-out already in force. A configuration without the
    // member carries the struct's default of 60, which does replace it.
    if (cfg.unitStandLoadSec > 0) _unitLoadOvertimeSec = cfg.unitStandLoadSec;
    for (AdUnitRawData& unit : cfg.units) {
        unit.adChannel = Name2AD_CHANNEL(unit.platform);
        unit.adType = Name2AD_TYPE(unit.format);
    }
}

// The country code is compared exactly, case included, and the first matching entry wins. A scene
// with no match keeps its own values and its list of countries.
void ADUtil::CountryDiffCvt(AdCfg& cfg, const std::string& countryCode) {
    for (AdSceneInfo& scene : cfg.scenes) {
        auto it = std::find_if(scene.countries.begin(), scene.countries.end(),
                               [&](const AdSceneInfo& c) { return c.code == countryCode; });
        if (it == scene.countries.end()) continue;
        // The entry lives inside scene.countries, so it is moved to a local first and nothing
        // below depends on the vector that clear() empties.
        AdSceneInfo country = std::move(*it);
        // These three values are replaced as a whole, not merged: an entry that lists no groups
        // leaves the scene without groups, and one without an interval sets it to 0. The scene
        // keeps its own code and subType.
        scene.interval = country.interval;
        scene.groups = std::move(country.groups);
        scene.ignorePurchase = country.ignorePurchase;
        scene.countries.clear();
    }
}

// Only the exact value 1 exempts a scene from the no-ads right. Without a purchase no scene is
// limited.
bool ADUtil::LimitByPurchase(const AdSceneInfo& scene) {
    return isBuyNoAd && scene.ignorePurchase != 1;
}

void ADUtil::Clear4Purchase() {
    // Raised first, so that code reached from the steps below already gets the purchase answer
    // from LimitByPurchase. In this class only Reset lowers it again.
    isBuyNoAd = true;
    for (const auto& [code, unit] : ADUnitBase::allUnits()) {
        // A banner passes both tests, so it loses its network object and its subscription. An
        // interstitial or native unit loses the subscription alone, and a video keeps both.
        if (IsBannerType(unit->adType())) unit->DisposeRawUnit();
        if (unit->adType() != AD_TYPE::VIDEO) ADCenter::UnSubscribeUnit(code);
    }
    AdReqCenter::inst().RemovePending4Purchase();
}

void ADUtil::CloseAllBanner() {
    // Units are picked by whether their class implements IBanner, not by adType as in
    // Clear4Purchase.
    for (const auto& [code, unit] : ADUnitBase::allUnits())
        if (auto* banner = dynamic_cast<IBanner*>(unit.get())) banner->CloseOnShow();
    AdReqCenter::inst().RemovePendingBanner();
}

bool ADUtil::ContainBanner(const AdGroupRawData& group) {
    return AnyUnitOf(group, IsBannerType);
}

// NATIVE_BANNER does not count here; ContainBanner covers it.
bool ADUtil::ContainNative(const AdGroupRawData& group) {
    return AnyUnitOf(group, [](AD_TYPE t) { return t == AD_TYPE::NATIVE; });
}

int ADUtil::FetchDailyShowCntInScene(const std::string& scene, const std::string& group) {
    return calleeDailyShowCnt ? calleeDailyShowCnt(DailyKey(scene, group)) : 0;
}

void ADUtil::ShowOnceInScene4DailySave(const std::string& scene, const std::string& group) {
    if (calleeShowOnce4DailySave) calleeShowOnce4DailySave(DailyKey(scene, group));
}

// Merges two results by rank, ADD before CD before EXIST, whichever argument holds them: "exist"
// with "cd" gives "cd", and "cd" with "add" gives "add". Any other pair, "no_group" included,
// comes out as EXIST.
std::string ADUtil::GetSceneCheckResult(const std::string& cur, const std::string& prev) {
    if (cur == AdCheckResult::ADD || prev == AdCheckResult::ADD) return AdCheckResult::ADD;
    if (cur == AdCheckResult::CD || prev == AdCheckResult::CD) return AdCheckResult::CD;
    return AdCheckResult::EXIST;
}

// With a hand-off set, the action may run after this call has returned, so it must own what it
// captures and not refer to the caller's locals.
void ADUtil::RunOnMain(foundation::Action action) {
    if (calleeMainThread)
        calleeMainThread(std::move(action));
    else
        action();
}

void ADUtil::CollectAD(const std::string& strEvent, const std::string& source, const std::string& unit,
                       const std::string& reason, int64_t game, int64_t fcnt, int64_t ftotal, double loadSec,
                       double paidValue, const std::string& scene, const std::string& group, int adType,
                       int paidType) {
    if (calleeADDataCollect) {
        calleeADDataCollect(strEvent, source, unit, reason, game, fcnt, ftotal, loadSec, paidValue, scene,
                            group, adType, paidType);
        return;
    }
    DefaultCollectAD(strEvent, source, unit, reason, game, fcnt, ftotal, loadSec, paidValue, scene, group,
                     adType, paidType);
}

// A collector installed in calleeADDataCollect can forward here to keep the SDK reporting.
// Forwarding to CollectAD instead would call the collector again without end.
void ADUtil::DefaultCollectAD(const std::string& strEvent, const std::string& source, const std::string& unit,
                              const std::string& reason, int64_t game, int64_t fcnt, int64_t ftotal,
                              double loadSec, double paidValue, const std::string& scene,
                              const std::string& group, int adType, int paidType) {
    ThirdSdk::ThirdSDK::inst().CollectAdData(strEvent, source, unit, reason, game, fcnt, ftotal, loadSec,
                                             paidValue, scene, group, adType, paidType);
}

void ADUtil::Reset() {
    isBuyNoAd = false;
    realtimeSinceStartup = 0;
    calleeADDataCollect = {};
    calleeMainThread = {};
    calleeMainTicker = {};
    calleeVideoStateChange = {};
    calleeLastGameName = {};
    calleeFetchMainCamera = {};
    calleePipleInvoke = {};
    calleeDailyShowCnt = {};
    calleeShowOnce4DailySave = {};
    calleeNativeInterstitialTrap = {};
    calleeNativeInterstitialCatchOnce = {};
    // Must equal the member's initialiser in the header, or a process reset would start with
    // another time-out than a fresh process.
    _unitLoadOvertimeSec = 60.0f;
    _unitFactory = {};
}

// -1 stands for no hook, which keeps it apart from the 0 that an agent reports before any game was
// joined.
int ADUtil::LastGameName() {
    return calleeLastGameName ? calleeLastGameName() : -1;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&ADUtil::Reset);
}  // namespace

}  // namespace Ad
