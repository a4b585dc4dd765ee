#pragma once
// The facade through which the game loads, queries and shows ad scenes.
#include <string>

#include "ads/ADExternalHandleDef.h"
#include "ads/AdCfg.h"
#include "foundation/core/SingletonBase.h"

namespace Ad {

class ADSceneBase;

class ADTrader : public foundation::SingletonBase<ADTrader> {
public:
    bool hasInit = false;

    // Parses, formats for the device's country and builds units, groups and scenes. A refused text
    // deploys the default configuration (no scenes); answers whether the text was accepted.
    bool Deploy(const std::string& text, const std::string& source, const std::string& countryCode);
    const AdCfg& cfgAd() const { return _cfgAd; }
    const std::string& strCacheTest() const { return _strCacheTest; }

    static void Load(const std::string& sceneName);
    // checkBuyNoAd: a scene blocked by the no-ads right answers false.
    static bool IsAvaiable(const std::string& name, bool checkBuyNoAd = false);
    static void Show(const std::string& sceneName);
    static void Show(const std::string& sceneName, ADExternalHandleDef::calleeVoid2Void calleeClose);
    static void Show(const std::string& sceneName, ADExternalHandleDef::calleeBool2Void calleeVideoClose);
    static void ShowNative(const std::string& sceneName,
                           ADExternalHandleDef::calleeFetchNative2Show calleeShowNative);
    static void ShowBanner(const std::string& sceneName);
    static void HideBanner();
    static void ShowCollapsibleBanner();
    static void HideCollapsibleBanner();
    static void SetMaxSdkUserId(const std::string&) {}
    static void InitMobs() {}

    // The banner placeholder's show step: show the banner when one is ready, else ask for one.
    static void BannerShowStep();

private:
    friend class foundation::SingletonBase<ADTrader>;
    ADTrader() = default;

    // The configured scene when the no-ads right does not block it, else null.
    static ADSceneBase* FetchOpenScene(const std::string& sceneName);

    AdCfg _cfgAd;
    std::string _strCacheTest;
};

}  // namespace Ad
