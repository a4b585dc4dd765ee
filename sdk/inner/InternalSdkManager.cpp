/*
 * Starts the SDK layer in steps handed to the main thread and collects their answers through bus
 * events. Init reports consent, then InitThirdSdk registers its own listeners ahead of the steps
 * whose answers they take. The analytics answer releases the completion event, while the referrer
 * and the deep link feed a separate counter in InitOtherSdk when they lead nowhere else. The utm
 * fields outlive a single referrer, so HandleReferrer judges whatever they currently hold.
 */
#include "sdk/inner/InternalSdkManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdSDK.h"
#include "sdk/ThirdThread.h"
#include "sdk/inner/CommonManager.h"
#include "sdk/inner/FacebookSDK.h"
#include "sdk/inner/FirebaseSDK.h"
#include "sdk/inner/InternalEventManager.h"

namespace ThirdInnerSdk {

using engine::PlayerPrefs;
using ThirdSdk::ThirdEvent;
using ThirdSdk::ThirdEventListener;
using ThirdSdk::ThirdThread;
using Referrer = std::map<std::string, std::string>;

namespace {
// Takes a plain function pointer, so a step cannot capture anything and reaches its object through
// inst().
void Post(void (*step)()) {
    ThirdThread::inst().MainThreadRun(foundation::Action(step));
}
}  // namespace

void InternalSdkManager::Init(engine::GameObject* rootObj, bool) {
    _rootObj = rootObj;
    ProcessImitateUmpConsent();
    InitThirdSdk();
}

void InternalSdkManager::ProcessImitateUmpConsent() {
    _isUmpInit = true;
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_UMP_INIT_COMPLETE);
    // On a first start the analytics flag is still false here, so this check sends nothing yet.
    CheckThirdInitComplete();
}

void InternalSdkManager::InitThirdSdk() {
    auto& bus = ThirdEvent::inst();
    Post([] { CommonManager::inst().Init(); });
    // InitThirdSdk runs again after the permission answer; the guard keeps a second log listener
    // from recording each error twice.
    if (_logListener < 0) {
        _logListener = engine::Log::AddListener([](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) inst().OnLogCallback(std::string(text), "", 0);
        });
    }
    Post([] { InternalEventManager::inst().Init(); });
    bus.AddListener(ThirdSdk::TET_FIREBASE_INIT_COMPLETE,
                    ThirdEventListener(this, &InternalSdkManager::OnFirebaseInitComplete));
    bus.AddListener(ThirdSdk::TET_FIREBASE_INIT_FAILURE,
                    ThirdEventListener(this, &InternalSdkManager::OnFirebaseInitFail));
    Post([] { FirebaseSDK::inst().Init(); });
    bus.AddListener(ThirdSdk::TET_FB_DEEP_LINK_URL,
                    ThirdEventListener(this, &InternalSdkManager::OnFbDeepLinkEvent));
    Post([] { FacebookSDK::inst().Init(); });
    // A stored referrer is replayed from the preferences, and the platform is not asked again.
    if (PlayerPrefs::HasKey(GOOGLE_INSTALL)) {
        Post([] {
            auto j = engine::JsonText::ParseOrDiscarded(PlayerPrefs::GetString(GOOGLE_INSTALL));
            Referrer stored;
            if (j.is_object()) {
                // Values that are not strings are skipped, because get<std::string>() would throw
                // on them.
                for (const auto& [k, v] : j.items())
                    if (v.is_string()) stored[k] = v.get<std::string>();
            } else {
                engine::Log::Warning("preference \"", GOOGLE_INSTALL,
                                     "\" is not a JSON object; the referrer is empty");
            }
            inst().HandleReferrer(&stored);
        });
    } else {
        bus.AddListener(ThirdSdk::TET_GOOGLE_INSTALL_REFERRER,
                        ThirdEventListener(this, &InternalSdkManager::OnGoogleInstallReferrerEvent));
        Post([] { ThirdSdk::ThirdSDK::inst().GetGoogleInstallReferrerInfo(); });
    }
}

void InternalSdkManager::OnActive() {
    FirebaseSDK::inst().OnActive();
    FacebookSDK::inst().OnActive();
}

// Once the analytics back end has answered, each call posts the event again, so listeners can hear
// it more than once. The consent and CrazyLabs flags are not consulted.
void InternalSdkManager::CheckThirdInitComplete() {
    if (!_isFirebaseInit) return;
    Post([] { ThirdEvent::inst().SendEvent(ThirdSdk::TET_THIRD_SDK_INIT_COMPLETE, true); });
}

void InternalSdkManager::OnFirebaseInitComplete(std::any) {
    _isFirebaseInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::OnFirebaseInitFail(std::any) {
    // A failure sets the same flag as a success; otherwise the layer would never count as started.
    _isFirebaseInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::OnCrazyLabsInitComplete(std::any) {
    _isCrazyLabInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::OnGoogleInstallReferrerEvent(std::any obj) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // and HandleReferrer accepts null.
    HandleReferrer(std::any_cast<Referrer>(&obj));
}

void InternalSdkManager::HandleReferrer(const Referrer* referrer) {
    // A key missing from the map leaves the field at its earlier value. The lambda dereferences
    // the referrer, so it may be called only under the null check.
    auto copy = [referrer](const char* key, std::string& out) {
        if (auto it = referrer->find(key); it != referrer->end()) out = it->second;
    };
    if (referrer) {
        copy("utm_campaign", _utmCampaign);
        copy("utm_source", _utmSource);
        copy("utm_content", _utmContent);
        // The first referrer is the install's; a later one never replaces it.
        if (!PlayerPrefs::HasKey(GOOGLE_INSTALL))
            PlayerPrefs::SetString(GOOGLE_INSTALL, nlohmann::json(*referrer).dump());
    }
    // The campaign is tested before the source: campaign "fb4a" with source "zefnook" marks the
    // user and raises no cross-promotion event. Either match returns without counting towards
    // InitOtherSdk.
    if (_utmCampaign == ZEF_FB4A || _utmCampaign == ZEF_IG4A) {
        ThirdEvent::inst().SendEvent(ThirdSdk::TET_THIRD_MARK_FB4A_USER, _utmContent);
        return;
    }
    if (_utmSource == ZEF_CROSS) {
        ThirdEvent::inst().SendEvent(ThirdSdk::TET_ZEF_CROSS_URL, _utmCampaign);
        return;
    }
    InitOtherSdk();
}

void InternalSdkManager::OnFbDeepLinkEvent(std::any obj) {
    const std::string* link = std::any_cast<std::string>(&obj);
    // A link with text in it does not count towards InitOtherSdk; an empty one or a payload of
    // another type does.
    if (!link || link->empty()) InitOtherSdk();
}

void InternalSdkManager::InitOtherSdk() {
    // With a limit of 2, the first call leaves the counter at 1 and returns; the second reaches 2
    // and resets it to 0, so a third begins a new round.
    if (++_initOtherCnt < NEED_INIT_OTHER_CNT) return;
    // The further SDKs' start-up steps have nothing to start on this device.
    _initOtherCnt = 0;
}

void InternalSdkManager::RequestIDFAPermission(engine::GameObject*) {
    ThirdEvent::inst().AddListener(
        ThirdSdk::TET_IDFA_PERMISSION_REQ_COMPLETE,
        ThirdEventListener(this, &InternalSdkManager::OnIDFAPermissionReqComplete));
    CommonManager::inst().RequestIDFAPermission();
}

void InternalSdkManager::OnIDFAPermissionReqComplete(std::any) {
    InitThirdSdk();
    InitOtherSdk();
    CheckThirdInitComplete();
}

void InternalSdkManager::OnLogCallback(const std::string& condition, const std::string& stackTrace,
                                       int type) {
    // Warnings (2) and plain logs (3) are dropped; the listener set up in InitThirdSdk passes 0
    // and an empty stack trace.
    if (type == 0 || type == 1 || type == 4)
        ThirdSdk::ThirdSDK::inst().RecordException("", condition, stackTrace);
}

}  // namespace ThirdInnerSdk
