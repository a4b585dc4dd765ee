#include "sdk/ThirdSDK.h"

#include "sdk/inner/FirebaseRemoteConfigNoImp.h"

namespace ThirdSdk {

void ThirdSDK::Init(ThirdEventMainThread, engine::GameObject*, foundation::DelegateDef::calleeInt, bool) {  }
void ThirdSDK::InitInnerSDK(engine::GameObject*, bool) {  }
void ThirdSDK::OnActive() {  }
void ThirdSDK::Shutdown() {  }
void ThirdSDK::AddListener(int32_t, ThirdEventListener) {  }
void ThirdSDK::RemoveListener(int32_t, const ThirdEventListener&) {  }
void ThirdSDK::SendAnalyticsEvent(const std::string&, const AnalyticsParams*) {  }
void ThirdSDK::SendFirebaseAnalyticsEvent(const std::string&, const AnalyticsParams*) {  }
void ThirdSDK::SendFacebookAnalyticsEvent(const std::string&, const AnalyticsParams*) {  }
void ThirdSDK::SendFacebookAnalyticsValueEvent(const std::string&, const AnalyticsParams*, float) {  }
void ThirdSDK::SetUserProperty(const std::string&, const std::string&) {  }
void ThirdSDK::SetIgnoreEvent(const std::string&) {  }
void ThirdSDK::AddAdPaidSentEventParam(float, uint32_t, const std::string&) {  }
void ThirdSDK::SetAdsLTVThresholdVal(const std::string&) {  }
double ThirdSDK::GetTotalAccumulatePaid() { return 0; }
void ThirdSDK::UpdateGameTotalTime(int64_t) {  }
void ThirdSDK::SetRemoteConfig(const RemoteConfigDict&) {  }
bool ThirdSDK::HasRemoteConfig(const std::string&) { return false; }
ThirdInnerSdk::IZefFirebaseRemoteConfig& ThirdSDK::GetRemoteConfigInterface() { static ThirdInnerSdk::FirebaseRemoteConfigNoImp s; return s; }
void ThirdSDK::GetFirebaseInstanceId() {  }
bool ThirdSDK::IsFirebaseAvailable() { return false; }
std::shared_ptr<ThirdInnerSdk::IZefFirebaseAuth> ThirdSDK::GetAuthInterface() { return nullptr; }
std::shared_ptr<ThirdInnerSdk::IZefFirebaseFirestore> ThirdSDK::GetFirebaseFirestoreInterface() { return nullptr; }
std::shared_ptr<ThirdInnerSdk::IZefFirebaseDatabase> ThirdSDK::GetFirebaseDatabaseInterface() { return nullptr; }
std::shared_ptr<ThirdInnerSdk::IZefFirebaseStorage> ThirdSDK::CreateFirebaseStorageInterface() { return nullptr; }
void ThirdSDK::Share(const std::string&, const std::string&, const std::string&, const std::string&) {  }
void ThirdSDK::Invite(const std::string&) {  }
std::string ThirdSDK::GetCurCountryCode() { return ""; }
std::string ThirdSDK::GetCurFixedCountryCode() { return ""; }
std::string ThirdSDK::GetAdvertisingId() { return ""; }
std::string ThirdSDK::GetOSVersion() { return ""; }
std::string ThirdSDK::GetOSBuild() { return ""; }
std::string ThirdSDK::GetAppVersionCode() { return ""; }
uint32_t ThirdSDK::utcInstallTime() { return 0; }
bool ThirdSDK::is1stInstall() { return false; }
std::string ThirdSDK::installCountry() { return ""; }
uint32_t ThirdSDK::GetUtcSecond() { return 0; }
bool ThirdSDK::HasBangs() { return false; }
int ThirdSDK::GetBangsHeight() { return 0; }
void ThirdSDK::RequestIDFAPermission(engine::GameObject*) {  }
void ThirdSDK::RequestUmpConsent(foundation::Action) {  }
void ThirdSDK::ScheduleNotification(int, std::time_t, const std::string&, const std::string&) {  }
void ThirdSDK::ScheduleNotification(int, int, const std::string&, const std::string&) {  }
void ThirdSDK::CancelNotification(int) {  }
void ThirdSDK::SetUMengConfig(const std::string&, const std::string&) {  }
void ThirdSDK::SetBuglyConfig(const std::string&) {  }
void ThirdSDK::SetAppsFlyerConfig(const std::string&, const std::string&) {  }
void ThirdSDK::SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback) {  }
void ThirdSDK::SetKochavaConfig(const std::string&, bool) {  }
void ThirdSDK::SetTenjinConfig(const std::string&) {  }
void ThirdSDK::SetAdjustConfig(const std::string&) {  }
void ThirdSDK::SetGoogleCloudConfig(const std::string&, const std::string&, float) {  }
void ThirdSDK::SetSrarkConfig(const std::string&, const std::string&, const std::string&) {  }

}  // namespace ThirdSdk
