#pragma once
// The ad layer's shared clock, hooks, unit factory and configuration operations.
#include <functional>
#include <memory>
#include <string>

#include "ads/ADExternalHandleDef.h"
#include "ads/AdCfg.h"
#include "ads/AdDef.h"

namespace Ad {

class ADUnitBase;

class ADUtil {
public:
    using UnitFactory = std::function<std::shared_ptr<ADUnitBase>(const AdUnitRawData&)>;

    static constexpr float FACEBOOK_ERROR_REQ_CD = 35.0f;

    static inline bool isBuyNoAd = false;
    // Seconds since start-up, stored by the ad agent every frame.
    static inline float realtimeSinceStartup = 0;

    static inline ADExternalHandleDef::calleeCollectAD calleeADDataCollect;
    static inline ADExternalHandleDef::calleeMainThread calleeMainThread;
    static inline ADExternalHandleDef::calleeVoid2Void calleeMainTicker;
    static inline ADExternalHandleDef::calleeBool2Void calleeVideoStateChange;
    static inline ADExternalHandleDef::calleeVoid2Int calleeLastGameName;
    static inline ADExternalHandleDef::calleeFetchMainCamera calleeFetchMainCamera;
    static inline ADExternalHandleDef::calleePipelineInovke calleePipleInvoke;
    static inline ADExternalHandleDef::calleeString2Int calleeDailyShowCnt;
    static inline ADExternalHandleDef::calleeStr2Void calleeShowOnce4DailySave;
    static inline ADExternalHandleDef::calleeVoid2Bool calleeNativeInterstitialTrap;
    static inline ADExternalHandleDef::calleeVoid2Void calleeNativeInterstitialCatchOnce;

    // Sets the hand-offs; the main ticker becomes the request centre's.
    static void Init(ADExternalHandleDef::calleeMainThread mainThread,
                     ADExternalHandleDef::calleeFetchMainCamera fetchMainCamera,
                     ADExternalHandleDef::calleePipelineInovke pipelineInvoke);
    static void OnUpdate(float realtime);
    static bool IsUnitLoadOvertime(float since);
    static float unitLoadOvertimeSec() { return _unitLoadOvertimeSec; }

    // The unit factory: none unless a network's factory is installed.
    static std::shared_ptr<ADUnitBase> GenUnit(const AdUnitRawData& raw);
    static void SetUnitFactory(UnitFactory factory) { _unitFactory = std::move(factory); }

    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    static AD_CHANNEL Name2AD_CHANNEL(const std::string& name);
    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    static AD_TYPE Name2AD_TYPE(const std::string& name);
    // Country override for `countryCode`, the load time-out, and the units' channel and type.
    static void FormatAdCfg(AdCfg& cfg, const std::string& countryCode);
    static void CountryDiffCvt(AdCfg& cfg, const std::string& countryCode);
    static bool LimitByPurchase(const AdSceneInfo& scene);
    // Drops what the no-ads right forbids: banner network objects, subscriptions of all but videos,
    // pending loads of all but videos.
    static void Clear4Purchase();
    static void CloseAllBanner();
    static bool ContainBanner(const AdGroupRawData& group);
    static bool ContainNative(const AdGroupRawData& group);
    static int FetchDailyShowCntInScene(const std::string& scene, const std::string& group);
    static void ShowOnceInScene4DailySave(const std::string& scene, const std::string& group);
    static std::string GetSceneCheckResult(const std::string& cur, const std::string& prev);

    // Runs `action` through the main-thread hand-off, or at once when none is set.
    static void RunOnMain(foundation::Action action);
    // To calleeADDataCollect when set, else to DefaultCollectAD.
    static void CollectAD(const std::string& strEvent, const std::string& source, const std::string& unit,
                          const std::string& reason, int64_t game, int64_t fcnt, int64_t ftotal,
                          double loadSec, double paidValue, const std::string& scene,
                          const std::string& group, int adType, int paidType);
    static void DefaultCollectAD(const std::string& strEvent, const std::string& source,
                                 const std::string& unit, const std::string& reason, int64_t game,
                                 int64_t fcnt, int64_t ftotal, double loadSec, double paidValue,
                                 const std::string& scene, const std::string& group, int adType,
                                 int paidType);
    static int LastGameName();
    // No hand-off, factory or purchase: the state before Init.
    static void Reset();

private:
    static inline float _unitLoadOvertimeSec = 60.0f;
    static inline UnitFactory _unitFactory;
};

}  // namespace Ad
