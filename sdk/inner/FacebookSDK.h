#pragma once
// The social SDK's adapter: app activation, the deferred deep link, the event log, share and invite.
// Only players who came from the social network have their events logged; before the SDK is ready
// events wait in a queue and are then logged or dropped by that rule. Main thread.
#include <any>
#include <string>

#include "foundation/core/SingletonBase.h"
#include "sdk/AnalyticsParams.h"
#include "sdk/backend/SocialBackend.h"
#include "sdk/inner/InternalAnalysticsCacher.h"

namespace ThirdInnerSdk {

class FacebookSDK : public foundation::SingletonBase<FacebookSDK> {
public:
    static constexpr const char* FB_LINK_CACHE = "zefnook_fb_link_cache";

    void Init();
    void OnActive();
    void OnInitCallback(bool ok);
    void ActivateAppHandle(bool isInit);
    void CheckFetchDeferredAppLinkData();
    void DeepLinkCallback(const std::string& url);
    void CheckMarkFbUser(const std::string& link);
    void SendAnalyticsEventDirect(const std::string& eventName, const ThirdSdk::AnalyticsParams* dicParam,
                                  float eventValue);
    void CheckSendCacheEvent();
    void Share(const std::string& contentURL, const std::string& contentTitle,
               const std::string& contentDescription, const std::string& photoURL);
    void Invite(const std::string& message);
    void OnShareCallback(const SocialResult& result);
    void OnInviteCallback(const SocialResult& result);
    void OnFirebaseLogoutEvent(std::any obj);
    void OnMarkFb4aUserEvent(std::any obj);
    void SetThirdSdkIDFAPermission(bool isPermission) { _isIDFAPermision = isPermission; }

    bool isFbUser() const { return _isFbUser; }
    size_t cachedEventCount() const { return _eventCache.size(); }

private:
    friend class foundation::SingletonBase<FacebookSDK>;
    FacebookSDK();
    static bool Succeeded(const SocialResult& result);

    bool _isIDFAPermision = false;
    bool _isFbUser = false;
    bool _isInitialized = false;  // the social SDK's own "is initialised"
    bool _initStarted = false;
    InternalAnalysticsCacher _eventCache;
};

}  // namespace ThirdInnerSdk
