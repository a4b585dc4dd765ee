/*
 * Gates app events on two flags: until the SDK is initialised they are cached, and afterwards they
 * reach the back end only if _isFbUser is set. Init leads to OnInitCallback and ActivateAppHandle,
 * which starts emptying the cache and looks for the deferred link. A non-empty link, or the mark
 * event, sets the user flag. The back end's answers come back through lambdas that call the shared
 * instance.
 */
#include "sdk/inner/FacebookSDK.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"

namespace ThirdInnerSdk {
namespace {
// The shortest text that reads back as the same value (2.5e-07, 0.1), not six fixed decimals.
template <class T>
std::string ShortestText(T value) {
    char text[64];
    // to_chars writes no terminating zero, so the string is built from the range up to end. A
    // failed conversion gives an empty text.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}
}  // namespace

using ThirdSdk::ThirdEvent;

// The mark event can only be heard once the instance exists, so it must be created before that
// event is sent.
FacebookSDK::FacebookSDK() {
    ThirdEvent::inst().AddListener(ThirdSdk::TET_FIREBASE_LOGOUT,
                                   ThirdSdk::ThirdEventListener(this, &FacebookSDK::OnFirebaseLogoutEvent));
    ThirdEvent::inst().AddListener(ThirdSdk::TET_THIRD_MARK_FB4A_USER,
                                   ThirdSdk::ThirdEventListener(this, &FacebookSDK::OnMarkFb4aUserEvent));
}

// A call after a successful start activates the app again; a call while the first start is under
// way does nothing.
void FacebookSDK::Init() {
    if (_isInitialized) {
        ActivateAppHandle(true);
        return;
    }
    if (_initStarted) return;
    _initStarted = true;
    SocialBackend::Init([](bool ok) { inst().OnInitCallback(ok); });
}

void FacebookSDK::OnInitCallback(bool ok) {
    if (!ok) {
        engine::Log::Error("Failed to Initialize the Facebook SDK");
        return;
    }
    // Set before the activation, because events taken from the cache would otherwise be put
    // straight back into it.
    _isInitialized = true;
    ActivateAppHandle(true);
}

void FacebookSDK::ActivateAppHandle(bool isInit) {
    ThirdSdk::ThirdThread::inst().MainThreadRun(foundation::Action([] { inst().CheckSendCacheEvent(); }));
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_FB_INIT_COMPLETE);
    // The link is looked up after Init only; a return to the foreground through OnActive skips it.
    if (isInit) CheckFetchDeferredAppLinkData();
}

void FacebookSDK::OnActive() {
    if (_isInitialized) ActivateAppHandle(false);
}

void FacebookSDK::CheckFetchDeferredAppLinkData() {
    // The key's presence decides, not its content: a stored empty link also means the back end was
    // already asked. Later launches replay the stored link without the first-get event.
    if (engine::PlayerPrefs::HasKey(FB_LINK_CACHE)) {
        std::string link = engine::PlayerPrefs::GetString(FB_LINK_CACHE);
        ThirdEvent::inst().SendEvent(ThirdSdk::TET_FB_DEEP_LINK_URL, link);
        CheckMarkFbUser(link);
        return;
    }
    SocialBackend::FetchDeferredAppLink([](std::string url) { inst().DeepLinkCallback(url); });
}

void FacebookSDK::DeepLinkCallback(const std::string& url) {
    // An empty url is stored as well, so a player without a link is not looked up at each launch.
    engine::PlayerPrefs::SetString(FB_LINK_CACHE, url);
    engine::PlayerPrefs::Save();
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_FB_DEEP_LINK_URL, url);
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_FB_DEEP_LINK_URL_FIRST_GET, url);
    CheckMarkFbUser(url);
}

void FacebookSDK::CheckMarkFbUser(const std::string& link) {
    // Sets the flag but does not clear it, so an empty link cannot undo an earlier mark.
    if (!link.empty()) _isFbUser = true;
}

void FacebookSDK::SendAnalyticsEventDirect(const std::string& eventName,
                                           const ThirdSdk::AnalyticsParams* dicParam, float eventValue) {
    // Tested before the user flag, because whether the player came from the social network may not
    // be known until the link has arrived.
    if (!_isInitialized) {
        _eventCache.AppendCache(eventName, dicParam, eventValue);
        return;
    }
    if (!_isFbUser) return;
    SocialBackend::TextParams text;
    if (dicParam) {
        for (const auto& [k, v] : *dicParam) {
            // The back end takes texts only. An empty value becomes "", true becomes "True", the
            // whole number 42 becomes "42" and the float 0.1 becomes "0.1".
            std::string s = std::visit(
                [](const auto& x) -> std::string {
                    using V = std::decay_t<decltype(x)>;
                    if constexpr (std::is_same_v<V, std::monostate>)
                        return "";
                    else if constexpr (std::is_same_v<V, std::string>)
                        return x;
                    else if constexpr (std::is_same_v<V, bool>)
                        return x ? "True" : "False";
                    else if constexpr (std::is_floating_point_v<V>)
                        return ShortestText(x);
                    else
                        return std::to_string(x);
                },
                v);
            text.emplace_back(k, s);
        }
    }
    SocialBackend::LogAppEvent(eventName, eventValue, text);
}

// Sends one cached event per run and queues itself again while more are left, so a long cache is
// spread over several main-thread actions. Each event meets the user flag as it is then; one
// dropped here does not return if the flag is set later.
void FacebookSDK::CheckSendCacheEvent() {
    if (auto pair = _eventCache.PopCache())
        SendAnalyticsEventDirect(pair->nameEvt, pair->dictParams ? &*pair->dictParams : nullptr,
                                 pair->evtValue);
    if (_eventCache.HasCache())
        ThirdSdk::ThirdThread::inst().MainThreadRun(foundation::Action([] { inst().CheckSendCacheEvent(); }));
}

void FacebookSDK::Share(const std::string&, const std::string&, const std::string&, const std::string&) {
    if (!_isInitialized) return;
    SocialBackend::ShareLink([](SocialResult r) { inst().OnShareCallback(r); });
}

void FacebookSDK::Invite(const std::string&) {
    if (!_isInitialized) return;
    SocialBackend::AppRequest([](SocialResult r) { inst().OnInviteCallback(r); });
}

// All three conditions are needed: a default SocialResult has no error and is not cancelled, yet
// fails for its empty RawResult.
bool FacebookSDK::Succeeded(const SocialResult& r) {
    return r.Error.empty() && !r.Cancelled && !r.RawResult.empty();
}

void FacebookSDK::OnShareCallback(const SocialResult& result) {
    if (Succeeded(result)) ThirdEvent::inst().SendEvent(ThirdSdk::TET_FB_SHARE);
}

void FacebookSDK::OnInviteCallback(const SocialResult& result) {
    if (Succeeded(result)) ThirdEvent::inst().SendEvent(ThirdSdk::TET_FB_INVITE);
}

void FacebookSDK::OnFirebaseLogoutEvent(std::any) {
    // The local social SDK has no sign-in, so there is never a session to end.
}

void FacebookSDK::OnMarkFb4aUserEvent(std::any) {
    // Sets the flag without a link, so events sent from now on pass the check.
    _isFbUser = true;
}

}  // namespace ThirdInnerSdk
