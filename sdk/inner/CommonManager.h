#pragma once
// Install data (first-launch time and country), the analytics ignore list and the device queries of
// the SDK layer. Device queries go through the platform bridge and answer their fallback on failure.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/SystemLanguage.h"
#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class CommonManager : public foundation::SingletonBase<CommonManager> {
public:
    static constexpr int BANGS_HEIGHT = 60;
    static constexpr const char* INSTALLATION_UTC = "zefnook_installation_utc";
    static constexpr const char* INSTALLATION_COUNTRY = "zefnook_installation_country";

    // Reads or makes the install time, then the install country. Main thread.
    void Init();
    uint32_t utcInstallTime() const { return _utcInstall; }
    bool is1stInstall() const { return _is1stInstall; }
    const std::string& installCountry() const { return _installCountry; }
    uint32_t GetUtcSecond() const;

    void SetIgnoreEvent(const std::string& ignoreStr);
    bool IsIgnoreEvent(const std::string& eventName) const { return _ignoreEventDict.count(eventName) != 0; }

    std::string GetCurCountryCode() const;
    std::string GetCurFixedCountryCode() const;
    // The country a system language stands for when the device reports none.
    static std::string CountryOfSystemLanguage(engine::SystemLanguage device);
    std::string GetAdvertisingId() const;
    std::string GetOSVersion() const;
    std::string GetOSBuild() const;
    std::string GetAppVersionCode() const;
    int GetStandDpi() const { return 160; }
    bool HasBangs() const;
    int GetBangsHeight() const;

    void RequestUmpConsent(foundation::Action consentResponse);
    void RequestIDFAPermission();
    void SetThirdSdkIDFAPermission(bool) {}
    void OnInstallReferrerEventsFinishedEvent(const std::map<std::string, std::string>& data);
    void OnGetAppSetIdFinished(const std::string& id);
    void SetNotchFullScreen() {}
    void GetAppSetId() {}
    void GetGoogleInstallReferrerInfo() {}
    void SetAdmobAudienceNetworkMediationIDFAPermission(bool) {}

private:
    friend class foundation::SingletonBase<CommonManager>;
    CommonManager() = default;
    void OnIdfaPermissionReqInternalCompleteEvent(std::any obj);
    void OnIdfaPermissionRetryEvent(std::any obj);

    uint32_t _utcInstall = 0;
    bool _is1stInstall = false;
    std::string _installCountry;
    std::map<std::string, int> _ignoreEventDict;
    foundation::Action _umpConsentResponse;
};

}  // namespace ThirdInnerSdk
