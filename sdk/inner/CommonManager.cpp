/*
 * Keeps the install time and country in the preferences, so that later launches read what the
 * first one wrote. Init must run before the install getters mean anything; until then they hold
 * zero, false and an empty text. The device queries ask the platform bridge on each call and keep
 * no copy. The permission handlers pass the player's answer to the other adapters and then send it
 * on as a public event.
 */
#include "sdk/inner/CommonManager.h"

#include <charconv>

#include "app/data/InternalTimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/PlatformBridge.h"
#include "sdk/ThirdEvent.h"
#include "sdk/inner/FacebookSDK.h"
#include "sdk/inner/KochavaManager.h"
#include "sdk/inner/ThirdScreenAdaptUtil.h"

namespace ThirdInnerSdk {
namespace {

constexpr const char* kLocaleHelper = "cn.zefnook.LocaleHelper";

// Accepts the text only when the number uses all of it. "120" gives 120, while "", "12a", "-1" and
// values above 4294967295 are refused.
bool ParseUInt(const std::string& s, uint32_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

void CommonManager::Init() {
    using engine::PlayerPrefs;
    bool wrote = false;
    uint32_t stored = 0;
    // HasKey comes first so that a missing time and an unreadable one both reach the else branch,
    // where only the unreadable one is logged.
    if (PlayerPrefs::HasKey(INSTALLATION_UTC) &&
        ParseUInt(PlayerPrefs::GetString(INSTALLATION_UTC), stored)) {
        _utcInstall = stored;
        _is1stInstall = false;
    } else {
        // A value that is not a decimal UTC second (only this class writes it) counts as no install time.
        if (PlayerPrefs::HasKey(INSTALLATION_UTC))
            engine::Log::Warning("preference \"", INSTALLATION_UTC,
                                 "\" is not a UTC second; the install time restarts");
        _utcInstall = GetUtcSecond();
        PlayerPrefs::SetString(INSTALLATION_UTC, std::to_string(_utcInstall));
        _is1stInstall = true;
        wrote = true;
    }
    // The country has its own key and is handled apart from the time, so a restarted install time
    // leaves a stored country as it was. An empty country is stored too and is not looked up again
    // on later launches.
    if (PlayerPrefs::HasKey(INSTALLATION_COUNTRY)) {
        _installCountry = PlayerPrefs::GetString(INSTALLATION_COUNTRY);
    } else {
        _installCountry = GetCurFixedCountryCode();
        PlayerPrefs::SetString(INSTALLATION_COUNTRY, _installCountry);
        wrote = true;
    }
    // One save covers both values, and a launch that found both writes nothing.
    if (wrote) PlayerPrefs::Save();
    engine::Log::Info(_is1stInstall ? "SDK: first launch" : "SDK: installed earlier", ", at UTC second ",
                      _utcInstall, ", country \"", _installCountry, "\"");
}

uint32_t CommonManager::GetUtcSecond() const {
    return app::InternalTimeUtil::UtcSecond();
}

// Adds to the names already ignored, so repeated calls build up one list. Names are kept exactly
// as written, spaces included, and an empty text adds the empty name.
void CommonManager::SetIgnoreEvent(const std::string& ignoreStr) {
    size_t start = 0;
    for (;;) {
        size_t comma = ignoreStr.find(',', start);
        // For "ad,iap" the comma is at 2, so the first name is substr(0, 2), "ad", and start
        // becomes 3. No further comma is found, so the rest, "iap", is taken and the loop ends.
        _ignoreEventDict[ignoreStr.substr(
            start, comma == std::string::npos ? std::string::npos : comma - start)] = 1;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string CommonManager::GetCurCountryCode() const {
    return engine::PlatformBridge::inst().CallStatic<std::string>(kLocaleHelper, "countryCode", "");
}

// Answers an empty text when the language is not known. The unspecified flag picks the separate
// country kept for a language reported without its variant.
std::string CommonManager::CountryOfSystemLanguage(engine::SystemLanguage device) {
    if (!device.language) return "";
    return std::string(device.unspecified ? device.language->countryUnspecified : device.language->country);
}

// The device's own country wins; the language is only a substitute when that is empty, and the
// result may still be empty.
std::string CommonManager::GetCurFixedCountryCode() const {
    std::string code = GetCurCountryCode();
    if (!code.empty()) return code;
    return CountryOfSystemLanguage(engine::DeviceLocale::systemLanguage());
}

std::string CommonManager::GetAdvertisingId() const {
    return engine::PlatformBridge::inst().CallStatic<std::string>(
        "com.google.android.gms.ads.identifier.AdvertisingIdClient", "getId", "");
}

std::string CommonManager::GetOSVersion() const {
    return engine::PlatformBridge::inst().CallStatic<std::string>(kLocaleHelper, "getOSVersion", "");
}

std::string CommonManager::GetOSBuild() const {
    return engine::PlatformBridge::inst().CallStatic<std::string>(kLocaleHelper, "getOSBuild", "");
}

// The fallback is the number 0, so a failed query gives the text "0" and not an empty one.
std::string CommonManager::GetAppVersionCode() const {
    return std::to_string(engine::PlatformBridge::inst().CallStatic<int64_t>("android.content.pm.PackageInfo",
                                                                             "versionCode", int64_t{0}));
}

bool CommonManager::HasBangs() const {
    return ThirdScreenAdaptUtil::HasCutoutInScreen();
}

int CommonManager::GetBangsHeight() const {
    return ThirdScreenAdaptUtil::CutoutSize();
}

// There is no consent form to wait for: the response runs inside this call, before it returns, so
// the caller's state must be ready for it.
void CommonManager::RequestUmpConsent(foundation::Action consentResponse) {
    _umpConsentResponse = consentResponse;
    if (consentResponse) consentResponse();
}

// Only subscribes to the two events; the answer arrives later through the handlers below.
void CommonManager::RequestIDFAPermission() {
    auto& bus = ThirdSdk::ThirdEvent::inst();
    bus.AddListener(
        ThirdSdk::TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE,
        ThirdSdk::ThirdEventListener(this, &CommonManager::OnIdfaPermissionReqInternalCompleteEvent));
    bus.AddListener(ThirdSdk::TET_IDFA_PERMISSION_RETRY,
                    ThirdSdk::ThirdEventListener(this, &CommonManager::OnIdfaPermissionRetryEvent));
}

void CommonManager::OnIdfaPermissionReqInternalCompleteEvent(std::any obj) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The payload must hold exactly a bool; an int 1 is ignored.
    const bool* allowed = std::any_cast<bool>(&obj);
    if (!allowed) return;
    // Both adapters get the answer before the event goes out, so its listeners find them already
    // updated.
    FacebookSDK::inst().SetThirdSdkIDFAPermission(*allowed);
    KochavaManager::inst().SetTrackingTransparency(*allowed);
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IDFA_PERMISSION_REQ_COMPLETE, *allowed);
}

void CommonManager::OnIdfaPermissionRetryEvent(std::any) {
    // The platform's retry request is empty on this device; the wait before it has nothing to wait for.
}

void CommonManager::OnInstallReferrerEventsFinishedEvent(const std::map<std::string, std::string>& data) {
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_GOOGLE_INSTALL_REFERRER, data);
}

void CommonManager::OnGetAppSetIdFinished(const std::string& id) {
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_GET_APP_SET_ID, id);
}

}  // namespace ThirdInnerSdk
