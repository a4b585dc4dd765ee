/*
 * Forwards the game's SDK calls to singleton managers, so callers depend on this class and not on
 * a vendor's manager. Init has to come first: it binds the main-thread hand-off, starts the worker
 * and only then runs the managers' start-up. Analytics calls split by route, one of them filtered
 * by the ignore list and the others sent straight to a named service. Remote configuration calls
 * all pass through one interface owned by FirebaseSDK. Shutdown ends the worker that Init started.
 */
#include "sdk/ThirdSDK.h"

#include "engine/core/Check.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/SdkWorker.h"
#include "sdk/inner/AdjustManager.h"
#include "sdk/inner/AppsFlyerManager.h"
#include "sdk/inner/BuglyManager.h"
#include "sdk/inner/CommonManager.h"
#include "sdk/inner/FacebookSDK.h"
#include "sdk/inner/FirebaseSDK.h"
#include "sdk/inner/GoogleCloudManager.h"
#include "sdk/inner/InternalEventManager.h"
#include "sdk/inner/InternalSdkManager.h"
#include "sdk/inner/KochavaManager.h"
#include "sdk/inner/StarkSDKManager.h"
#include "sdk/inner/TenjinManager.h"
#include "sdk/inner/UMengManager.h"
#include "sdk/inner/UTNotificationsManager.h"

namespace ThirdSdk {

using namespace ThirdInnerSdk;

// Hides the base class's inst() so that the thread check runs on each access, before the singleton
// can be created. The static members Shutdown and AnalyticsLogFolder can be called without it, so
// this check does not cover them.
ThirdSDK& ThirdSDK::inst() {
    ENGINE_CHECK_MAIN_THREAD();
    return SingletonBase<ThirdSDK>::inst();
}

// The order of the steps matters: whatever the start-up in the last step triggers may need the
// hand-off, the level delegate and the worker.
void ThirdSDK::Init(ThirdEventMainThread mainThread, engine::GameObject* rootObj,
                    foundation::DelegateDef::calleeInt fetchGameLv, bool banUmp) {
    // Bound before the worker starts, because ThirdThread drops an action that arrives while
    // nothing is bound; an early answer from a back end would be lost and its caller would wait
    // forever.
    ThirdThread::inst().SetMainThread(std::move(mainThread));
    // A static member of FirebaseSDK, so it can be filled in without creating the FirebaseSDK
    // singleton.
    FirebaseSDK::fetchGameLv = std::move(fetchGameLv);
    SdkWorker::inst().Start();
    InitInnerSDK(rootObj, banUmp);
}

// Only the last step of Init. Called alone it neither binds the hand-off nor starts the worker, so
// those must already be in place.
void ThirdSDK::InitInnerSDK(engine::GameObject* rootObj, bool banUmp) {
    InternalSdkManager::inst().Init(rootObj, banUmp);
}

void ThirdSDK::OnActive() {
    InternalSdkManager::inst().OnActive();
}

// AnalyticsLog registers a stop hook that flushes its waiting records, so leaving this call out
// can lose the events logged since the last batch was written.
void ThirdSDK::Shutdown() {
    SdkWorker::inst().Stop();
}

std::filesystem::path ThirdSDK::AnalyticsLogFolder() {
    return AnalyticsLog::Folder();
}

void ThirdSDK::CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                             const std::string& reason, int64_t game, int64_t fcnt, int64_t ftotal,
                             double loadSec, double paidValue, const std::string& scene,
                             const std::string& group, int adType, int paidType) {
    InternalEventManager::inst().CollectAdData(strEvent, source, unit, reason, game, fcnt, ftotal, loadSec,
                                               paidValue, scene, group, adType, paidType);
}

// Listeners are kept by ThirdEvent under their event type; removal needs the same type and an
// equal listener, so a caller that wants to unsubscribe must keep what it passed here.
void ThirdSDK::AddListener(int32_t eventType, ThirdEventListener listener) {
    ThirdEvent::inst().AddListener(eventType, std::move(listener));
}

void ThirdSDK::RemoveListener(int32_t eventType, const ThirdEventListener& listener) {
    ThirdEvent::inst().RemoveListener(eventType, listener);
}

// The filtered route: a name on the ignore list returns here, and nothing is sent or reported to
// the caller. Otherwise the event goes the same way as in SendFirebaseAnalyticsEvent.
void ThirdSDK::SendAnalyticsEvent(const std::string& name, const AnalyticsParams* params) {
    if (CommonManager::inst().IsIgnoreEvent(name)) return;
    FirebaseSDK::inst().SendAnalyticsEvent(name, params);
}

// Skips the ignore check of SendAnalyticsEvent, for events that must go out whatever the list
// says.
void ThirdSDK::SendFirebaseAnalyticsEvent(const std::string& name, const AnalyticsParams* params) {
    FirebaseSDK::inst().SendAnalyticsEvent(name, params);
}

// Shares one manager call with the value variant below and passes 0 as the value. Neither of the
// two consults the ignore list here.
void ThirdSDK::SendFacebookAnalyticsEvent(const std::string& name, const AnalyticsParams* params) {
    FacebookSDK::inst().SendAnalyticsEventDirect(name, params, 0);
}

void ThirdSDK::SendFacebookAnalyticsValueEvent(const std::string& name, const AnalyticsParams* params,
                                               float value) {
    FacebookSDK::inst().SendAnalyticsEventDirect(name, params, value);
}

void ThirdSDK::SetUserProperty(const std::string& name, const std::string& value) {
    FirebaseSDK::inst().SetUserProperty(name, value);
}

// Takes effect on later SendAnalyticsEvent calls, which ask the same CommonManager; events already
// passed on are not recalled.
void ThirdSDK::SetIgnoreEvent(const std::string& ignoreStr) {
    CommonManager::inst().SetIgnoreEvent(ignoreStr);
}

void ThirdSDK::AddAdPaidSentEventParam(float checkPaid, uint32_t limitSec, const std::string& eventName) {
    InternalEventManager::inst().AddAdPaidSentEventParam(checkPaid, limitSec, eventName);
}

void ThirdSDK::SetAdsLTVThresholdVal(const std::string& text) {
    InternalEventManager::inst().SetAdsLTVThresholdVal(text);
}

double ThirdSDK::GetTotalAccumulatePaid() {
    return InternalEventManager::inst().GetTotalAccumulatePaid();
}

void ThirdSDK::UpdateGameTotalTime(int64_t seconds) {
    GoogleCloudManager::inst().UpdateGameTotalTime(seconds);
}

void ThirdSDK::SetRemoteConfig(const RemoteConfigDict& defaults) {
    GetRemoteConfigInterface().SetDefault(defaults);
}

bool ThirdSDK::HasRemoteConfig(const std::string& key) {
    return GetRemoteConfigInterface().Contains(key);
}

// The single access point for remote configuration: SetRemoteConfig, HasRemoteConfig and the
// GetRemoteConfigValue template all use it, so defaults set through one are seen by the others. It
// returns a reference, so the caller does not own the object.
IZefFirebaseRemoteConfig& ThirdSDK::GetRemoteConfigInterface() {
    return FirebaseSDK::inst().GetRemoteConfigInterface();
}

void ThirdSDK::GetFirebaseInstanceId() {
    FirebaseSDK::inst().GetFirebaseInstanceId();
}

bool ThirdSDK::IsFirebaseAvailable() {
    return FirebaseSDK::inst().IsFirebaseAvailable();
}

// The facade's header only forward-declares this type and the three interfaces after it, so a
// caller needs the full definition before calling through the pointer.
std::shared_ptr<IZefFirebaseAuth> ThirdSDK::GetAuthInterface() {
    return FirebaseSDK::inst().GetAuthInterface();
}

std::shared_ptr<IZefFirebaseFirestore> ThirdSDK::GetFirebaseFirestoreInterface() {
    return FirebaseSDK::inst().GetFirestoreInterface();
}

std::shared_ptr<IZefFirebaseDatabase> ThirdSDK::GetFirebaseDatabaseInterface() {
    return FirebaseSDK::inst().GetFirebaseDatabaseInterface();
}

std::shared_ptr<IZefFirebaseStorage> ThirdSDK::CreateFirebaseStorageInterface() {
    return FirebaseSDK::inst().CreateFirebaseStorageInterface();
}

void ThirdSDK::Share(const std::string& contentURL, const std::string& contentTitle,
                     const std::string& contentDescription, const std::string& photoURL) {
    FacebookSDK::inst().Share(contentURL, contentTitle, contentDescription, photoURL);
}

void ThirdSDK::Invite(const std::string& message) {
    FacebookSDK::inst().Invite(message);
}

std::string ThirdSDK::GetCurCountryCode() {
    return CommonManager::inst().GetCurCountryCode();
}
std::string ThirdSDK::GetCurFixedCountryCode() {
    return CommonManager::inst().GetCurFixedCountryCode();
}
std::string ThirdSDK::GetAdvertisingId() {
    return CommonManager::inst().GetAdvertisingId();
}
std::string ThirdSDK::GetOSVersion() {
    return CommonManager::inst().GetOSVersion();
}
std::string ThirdSDK::GetOSBuild() {
    return CommonManager::inst().GetOSBuild();
}
std::string ThirdSDK::GetAppVersionCode() {
    return CommonManager::inst().GetAppVersionCode();
}
uint32_t ThirdSDK::utcInstallTime() {
    return CommonManager::inst().utcInstallTime();
}
bool ThirdSDK::is1stInstall() {
    return CommonManager::inst().is1stInstall();
}
std::string ThirdSDK::installCountry() {
    return CommonManager::inst().installCountry();
}
uint32_t ThirdSDK::GetUtcSecond() {
    return CommonManager::inst().GetUtcSecond();
}
bool ThirdSDK::HasBangs() {
    return CommonManager::inst().HasBangs();
}
int ThirdSDK::GetBangsHeight() {
    return CommonManager::inst().GetBangsHeight();
}

// Shows no prompt and ignores the object passed in. The completion event is sent with false, so
// code waiting for an answer still gets one; its listener should be added before this call.
void ThirdSDK::RequestIDFAPermission(engine::GameObject*) {
    ThirdEvent::inst().SendEvent(TET_IDFA_PERMISSION_REQ_COMPLETE, false);
}

void ThirdSDK::RequestUmpConsent(foundation::Action consentResponse) {
    CommonManager::inst().RequestUmpConsent(std::move(consentResponse));
}

// The type of the second argument picks the overload: a std::time_t is a point in time, an int is
// a delay. A plain 60 therefore means sixty seconds from now, not second 60 of the epoch.
void ThirdSDK::ScheduleNotification(int id, std::time_t when, const std::string& title,
                                    const std::string& text) {
    UTNotificationsManager::inst().ScheduleNotification(id, when, title, text, -1);
}

void ThirdSDK::ScheduleNotification(int id, int inSeconds, const std::string& title,
                                    const std::string& text) {
    UTNotificationsManager::inst().ScheduleNotification(id, inSeconds, title, text, -1);
}

// Takes the id that was given to either ScheduleNotification overload, since both pass it to the
// same manager.
void ThirdSDK::CancelNotification(int id) {
    UTNotificationsManager::inst().CancelNotification(id);
}

// This and the setters below hand their values straight to the adapter's manager; the facade keeps
// no copy and offers no way to read them back.
void ThirdSDK::SetUMengConfig(const std::string& appKey, const std::string& channelId) {
    UMengManager::inst().SetConfig(appKey, channelId);
}
void ThirdSDK::SetBuglyConfig(const std::string& appId) {
    BuglyManager::inst().SetConfig(appId);
}
void ThirdSDK::SetAppsFlyerConfig(const std::string& key, const std::string& appId) {
    AppsFlyerManager::inst().SetConfig(key, appId);
}
void ThirdSDK::SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback cb) {
    AppsFlyerManager::inst().SetCheckEventCallback(std::move(cb));
}
void ThirdSDK::SetKochavaConfig(const std::string& appGuid, bool needGetAttr) {
    KochavaManager::inst().SetConfig(appGuid, needGetAttr);
}
void ThirdSDK::SetTenjinConfig(const std::string& apiKey) {
    TenjinManager::inst().SetConfig(apiKey);
}
void ThirdSDK::SetAdjustConfig(const std::string& appToken) {
    AdjustManager::inst().SetConfig(appToken);
}
// The three values travel together, so changing one of them means passing the other two again.
void ThirdSDK::SetGoogleCloudConfig(const std::string& userId, const std::string& version,
                                    float sendInterval) {
    GoogleCloudManager::inst().SetConfig(userId, version, sendInterval);
}
void ThirdSDK::SetSrarkConfig(const std::string& appId, const std::string& secret,
                              const std::string& version) {
    StarkSDKManager::inst().SetConfig(appId, secret, version);
}

}  // namespace ThirdSdk
