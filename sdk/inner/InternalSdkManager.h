#pragma once
// The SDK layer's start-up, in a fixed order: consent (reported at once), then the common data, the
// internal events, the analytics back end, the social SDK and the install referrer. The layer counts
// as started (TET_THIRD_SDK_INIT_COMPLETE) once the analytics back end has answered its check, either
// way. Main thread.
#include <any>
#include <map>
#include <string>

#include "foundation/core/SingletonBase.h"

namespace engine {
class GameObject;
}

namespace ThirdInnerSdk {

class InternalSdkManager : public foundation::SingletonBase<InternalSdkManager> {
public:
    static constexpr int NEED_INIT_OTHER_CNT = 2;
    static constexpr const char* ZEF_FB4A = "fb4a";
    static constexpr const char* ZEF_IG4A = "ig4a";
    static constexpr const char* ZEF_CROSS = "zefnook";
    static constexpr const char* ZEF_GGO_PLAY = "google-play";
    static constexpr const char* ZEF_GGO = "google";
    static constexpr const char* GOOGLE_INSTALL = "zefnook_google_install";

    void Init(engine::GameObject* rootObj, bool banUmp);
    void OnActive();
    void InitSdk() {}
    void InitThirdSdk();
    void CheckThirdInitComplete();
    void RequestIDFAPermission(engine::GameObject* rootObj);

    void OnFirebaseInitComplete(std::any obj);
    void OnFirebaseInitFail(std::any obj);
    void OnCrazyLabsInitComplete(std::any obj);
    void OnFbDeepLinkEvent(std::any obj);
    void OnGoogleInstallReferrerEvent(std::any obj);
    void OnIDFAPermissionReqComplete(std::any obj);
    // Engine log types: error 0, assert 1, warning 2, log 3, exception 4.
    void OnLogCallback(const std::string& condition, const std::string& stackTrace, int type);

    bool isUmpInit() const { return _isUmpInit; }
    bool isStarkSDKInit() const { return _isStarkSDKInit; }
    int initOtherCnt() const { return _initOtherCnt; }

private:
    friend class foundation::SingletonBase<InternalSdkManager>;
    InternalSdkManager() = default;
    void ProcessImitateUmpConsent();
    void InitOtherSdk();
    // The referrer map of an event, or null when its payload was of another kind.
    void HandleReferrer(const std::map<std::string, std::string>* referrer);

    engine::GameObject* _rootObj = nullptr;
    bool _isUmpInit = false;
    bool _isFirebaseInit = false;
    bool _isCrazyLabInit = false;
    bool _isStarkSDKInit = false;
    int _initOtherCnt = 0;
    int _logListener = -1;
    std::string _utmCampaign, _utmSource, _utmContent;
};

}  // namespace ThirdInnerSdk
