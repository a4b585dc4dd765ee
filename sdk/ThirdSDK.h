#pragma once
// The face of the SDK layer: every outside service the game reaches goes through here. Stateless; the
// work is done by the managers of ThirdInnerSdk. Operations of services this product does not wire
// stay as entry points with fixed answers, so code written against the whole facade keeps working.
// Main thread only.
#include <any>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonBase.h"
#include "sdk/AnalyticsParams.h"
#include "sdk/IZefFirebaseRemoteConfig.h"
#include "sdk/PurchasePriceInfo.h"
#include "sdk/RemoteConfigValue.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"

namespace engine {
// Only pointers to GameObject appear in this header, so the declaration is enough and the engine
// header stays out of every file that includes this one.
class GameObject;
}

namespace ThirdInnerSdk {
// These four are handed out only as shared_ptr, which a declaration can name without the full
// type; code that calls their methods includes their own headers. IZefFirebaseRemoteConfig is
// included in full instead, because the template below calls a method on it.
class IZefFirebaseAuth;
class IZefFirebaseFirestore;
class IZefFirebaseDatabase;
class IZefFirebaseStorage;
}  // namespace ThirdInnerSdk

namespace ThirdSdk {

using CheckSendAnalyticsEventCallback = foundation::Multicast<bool(std::string)>;
using UtcSecondDelegate = foundation::Multicast<uint32_t()>;

class ThirdSDK : public foundation::SingletonBase<ThirdSDK> {
public:
    // The facade's one way in; the main thread's alone (the layer's answers come back through the
    // hand-off, never by a worker calling in).
    static ThirdSDK& inst();

    // Life cycle. Init binds the hand-off, starts the SDK worker thread and runs the start-up.
    void Init(ThirdEventMainThread mainThread, engine::GameObject* rootObj,
              foundation::DelegateDef::calleeInt fetchGameLv, bool banUmp);
    void InitInnerSDK(engine::GameObject* rootObj, bool banUmp);
    void OnActive();
    // Joins the SDK worker after it has written every logged event; the layer's one explicit ending.
    static void Shutdown();
    // Where the analytics log's files are (the events command reads them).
    static std::filesystem::path AnalyticsLogFolder();

    // Events.
    void AddListener(int32_t eventType, ThirdEventListener listener);
    void RemoveListener(int32_t eventType, const ThirdEventListener& listener);

    // Analytics.
    void SendAnalyticsEvent(const std::string& name, const AnalyticsParams* params);
    void SendFirebaseAnalyticsEvent(const std::string& name, const AnalyticsParams* params);
    void SendFacebookAnalyticsEvent(const std::string& name, const AnalyticsParams* params);
    void SendFacebookAnalyticsValueEvent(const std::string& name, const AnalyticsParams* params, float value);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetIgnoreEvent(const std::string& ignoreStr);
    void AddAdPaidSentEventParam(float checkPaid, uint32_t limitSec, const std::string& eventName);
    // The ad layer's data collector: one analytics event per ad step, with the revenue rules.
    void CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                       const std::string& reason, int64_t game, int64_t fcnt, int64_t ftotal, double loadSec,
                       double paidValue, const std::string& scene, const std::string& group, int adType,
                       int paidType);
    void SetAdsLTVThresholdVal(const std::string& text);
    double GetTotalAccumulatePaid();
    void UpdateGameTotalTime(int64_t seconds);
    void SendSingularAnalyticsEvent(const std::string&, const AnalyticsParams*) {}
    void SendSingularAdRevenueEvent(const std::string&, double) {}
    void SendSingularPurchaseRevenueEvent(const std::string&, double) {}
    void SendAdjustRevenueEvent(const std::string&, double) {}
    void SendAdjustEvent(const std::string&) {}
    void StartAnalyticsLevel(const std::string&) {}
    void FinishAnalyticsLevel(const std::string&, bool) {}
    void SetAnalyticsCurrentScreen(const std::string&) {}
    void RecordException(const std::string&, const std::string&, const std::string&) {}
    void AddAdShowSentEventParam(int, int, const std::string&) {}
    int GetAdShowCnt(int) { return 0; }

    // Remote configuration.
    void SetRemoteConfig(const RemoteConfigDict& defaults);
    bool HasRemoteConfig(const std::string& key);
    template <class T>
    T GetRemoteConfigValue(const std::string& key) {
        // T appears only in the return type and cannot be deduced from the key, so callers name
        // it, as in GetRemoteConfigValue<int>(key). It must be a type that GetValue of the
        // interface accepts.
        return GetRemoteConfigInterface().GetValue<T>(key);
    }
    // Returned by reference, so the caller does not own the object and must not delete it.
    ThirdInnerSdk::IZefFirebaseRemoteConfig& GetRemoteConfigInterface();

    // Analytics platform services.
    void GetFirebaseInstanceId();
    bool IsFirebaseAvailable();
    // A separate entry point from IsFirebaseAvailable, told apart by its spelling alone. This one
    // is the constant false in every state, so check which of the two a caller uses before relying
    // on the answer.
    bool IsFirebaseAvaliable() { return false; }
    std::shared_ptr<ThirdInnerSdk::IZefFirebaseAuth> GetAuthInterface();
    std::shared_ptr<ThirdInnerSdk::IZefFirebaseFirestore> GetFirebaseFirestoreInterface();
    std::shared_ptr<ThirdInnerSdk::IZefFirebaseDatabase> GetFirebaseDatabaseInterface();
    std::shared_ptr<ThirdInnerSdk::IZefFirebaseStorage> CreateFirebaseStorageInterface();
    void SubscribeFcmMessage(const std::string&) {}
    void UnsubscribeFcmMessage(const std::string&) {}
    // Starts no fetch, so calling it leaves the values read through GetRemoteConfigValue as they
    // were.
    void FetchRemoteConfig() {}
    // None of the login calls changes any state or reports a result, which agrees with HasLoggedin
    // staying false. Code must not wait for an answer after calling them.
    void LoginAnonymous() {}
    void LoginWithFacebook() {}
    void LoginWithGoogle(const std::string&) {}
    void SignOut() {}
    void SetDataBaseUrl(const std::string&, const std::string&) {}
    void SaveDataToDatabase(const std::string&, bool) {}
    // Returns nothing and raises no event, so no data ever arrives as a result of this call.
    void GetDataFromDatabase() {}
    std::string GetUserId() { return ""; }
    std::string GetDisplayName() { return ""; }
    bool HasLoggedin() { return false; }

    // Social.
    void Share(const std::string& contentURL, const std::string& contentTitle,
               const std::string& contentDescription, const std::string& photoURL);
    void Invite(const std::string& message);

    // Store (no store is wired).
    void InitStorePurchase(const std::vector<std::string>&, const std::vector<std::string>&,
                           const std::vector<std::string>&) {}
    // Reports neither success nor failure; a caller that shows a waiting screen until a purchase
    // ends gets no signal from here.
    void DoIapPurchase(const std::string&) {}
    void Restore() {}
    std::string GetIapPrice(const std::string&) { return ""; }
    // The zero is a filler, not a price: a shop screen must not show the product as free because
    // of it.
    PurchasePriceInfo GetIapPriceDetailInfo(const std::string&) { return PurchasePriceInfo(0, "", ""); }

    // Device and install.
    std::string GetCurCountryCode();
    std::string GetCurFixedCountryCode();
    std::string GetAdvertisingId();
    std::string GetOSVersion();
    std::string GetOSBuild();
    std::string GetAppVersionCode();
    uint32_t utcInstallTime();
    bool is1stInstall();
    std::string installCountry();
    uint32_t GetUtcSecond();
    // The same on every device. It is not measured, so it cannot stand in for the real screen
    // density.
    int GetStandDpi() { return 160; }
    bool HasBangs();
    int GetBangsHeight();
    void RequestIDFAPermission(engine::GameObject* rootObj);
    void RequestUmpConsent(foundation::Action consentResponse);
    void SetNotchFullScreen() {}
    void GetAppSetId() {}
    void GetGoogleInstallReferrerInfo() {}
    // The permission value is discarded, so no later call can depend on it.
    void SetThirdSdkIDFAPermission(bool) {}

    // Notifications (collected only).
    void ScheduleNotification(int id, std::time_t when, const std::string& title, const std::string& text);
    // The second argument's type picks the overload: a std::time_t is a point in time, an int is a
    // delay from now. With a 64-bit time_t, the literal 60 means in sixty seconds, while a
    // uint32_t such as the result of GetUtcSecond converts equally well to both and does not
    // compile without a cast.
    void ScheduleNotification(int id, int inSeconds, const std::string& title, const std::string& text);
    void CancelNotification(int id);
    void SetNotificationInitParams(bool, bool) {}

    // Adapter settings.
    void SetUMengConfig(const std::string& appKey, const std::string& channelId);
    void SetBuglyConfig(const std::string& appId);
    void SetAppsFlyerConfig(const std::string& key, const std::string& appId);
    void SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback cb);
    void SetKochavaConfig(const std::string& appGuid, bool needGetAttr);
    void SetTenjinConfig(const std::string& apiKey);
    void SetAdjustConfig(const std::string& appToken);
    void SetGoogleCloudConfig(const std::string& userId, const std::string& version, float sendInterval);
    void SetSrarkConfig(const std::string& appId, const std::string& secret, const std::string& version);
    // Discards both settings, which is consistent with the SendSingular methods above doing
    // nothing.
    void SetSingularConfig(const std::string&, const std::string&) {}
    void StopAppsFlyerTrack() {}
    void DelayGetTenjinDeeplink() {}
    // The pointer is not kept, so the object's lifetime is unaffected.
    void AddConfigObject(engine::GameObject*) {}

    // Mini-game platform (not wired).
    void StartNavigateToScene() {}
    void StartRecord() {}
    void StopRecord(bool) {}
    void ShareRecord() {}
    void CreateShortcut() {}
    void ShowCrazyLabPrivacySettings() {}
    void ShowCrazyLabRateUs() {}
    bool ShouldShowCrazyLabPrivacySettings() { return false; }

private:
    // The constructor is private so that no other code can make a second instance; the base needs
    // this friendship to construct the single one.
    friend class foundation::SingletonBase<ThirdSDK>;
    ThirdSDK() = default;
};

}  // namespace ThirdSdk
