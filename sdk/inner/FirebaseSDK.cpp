/*
 * Routes analytics events, user properties and remote configuration to the analytics back end.
 * Init starts a dependency check whose answer reaches OnDependencyChecked, and only an available
 * platform leads on to InitializeFirebase. From then on _firebaseInitComplete sends events
 * straight to SendAnalyticsEventDirect instead of into _eventCache, and CheckSendCacheEvent works
 * off what had gathered there. The other services are answered by NoImp objects, so callers get an
 * interface both before and after set-up.
 */
#include "sdk/inner/FirebaseSDK.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"
#include "sdk/inner/FirebaseAuthNoImp.h"
#include "sdk/inner/FirebaseDatabaseNoImp.h"
#include "sdk/inner/FirebaseFirestoreNoImp.h"
#include "sdk/inner/FirebaseRemoteConfigWrapper.h"
#include "sdk/inner/FirebaseStorageNoImp.h"

namespace ThirdInnerSdk {

using ThirdSdk::ThirdEvent;
using ThirdSdk::ThirdThread;

void FirebaseSDK::Init() {
    // The callback passes true for isCompleted, so on this path the status alone decides the
    // outcome.
    AnalyticsBackend::CheckAndFixDependencies(
        [](DependencyStatus status) { inst().OnDependencyChecked(true, status); });
}

void FirebaseSDK::OnDependencyChecked(bool isCompleted, DependencyStatus status) {
    if (!isCompleted || status != DependencyStatus::Available) {
        engine::Log::Warning("the analytics platform is not available; events stay queued");
        ThirdEvent::inst().SendEvent(ThirdSdk::TET_FIREBASE_INIT_FAILURE);
    } else {
        InitializeFirebase();
    }
    // Goes out after success and failure alike, so a listener must not read it as a sign that the
    // platform is ready.
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_FIREBASE_LOGIN_UPDATE);
}

void FirebaseSDK::InitializeFirebase() {
    // Set before the queue is drained: new events now bypass the queue, so it can only shrink and
    // the drain comes to an end.
    _firebaseInitComplete = true;
    _auth = std::make_shared<FirebaseAuthNoImp>();
    _iDatabase = std::make_shared<FirebaseDatabaseNoImp>();
    // Handed over ahead of the drain, so that collection is switched on before the queued events
    // are logged.
    ThirdThread::inst().MainThreadRun(
        foundation::Action([] { AnalyticsBackend::SetAnalyticsCollectionEnabled(true); }));
    ThirdThread::inst().MainThreadRun(foundation::Action([] { inst().CheckSendCacheEvent(); }));
    ThirdThread::inst().MainThreadRun(foundation::Action([] { FirebaseRemoteConfigWrapper::inst().Init(); }));
    _iFirestore = std::make_shared<FirebaseFirestoreNoImp>();
    // Comes last, so that listeners already find the sign-in, database and document store objects
    // in place.
    ThirdEvent::inst().SendEvent(ThirdSdk::TET_FIREBASE_INIT_COMPLETE);
}

ThirdSdk::AnalyticsParams FirebaseSDK::GetEventDic() {
    return _lstEventDicCache.Get();
}

void FirebaseSDK::PushEventDic(ThirdSdk::AnalyticsParams dic) {
    _lstEventDicCache.Release(std::move(dic));
}

void FirebaseSDK::SendAnalyticsEvent(const std::string& eventName,
                                     const ThirdSdk::AnalyticsParams* dicParam) {
    // The level is read at the time of the call, so a queued event keeps the level it happened at,
    // not the one at the drain.
    if (fetchGameLv) {
        // The caller's parameters are not ours to change: the level goes into a pooled copy.
        ThirdSdk::AnalyticsParams withLevel = GetEventDic();
        if (dicParam)
            for (const auto& [k, v] : *dicParam) withLevel.Set(k, v);
        withLevel.Set("zef_lv", static_cast<int32_t>(fetchGameLv()));
        if (_firebaseInitComplete)
            SendAnalyticsEventDirect(eventName, &withLevel);
        else
            _eventCache.AppendCache(eventName, &withLevel, 0);
        // Can be pooled again at once, because the queue has stored the parameters as JSON text
        // and holds no pointer to them.
        PushEventDic(std::move(withLevel));
        return;
    }
    if (_firebaseInitComplete)
        SendAnalyticsEventDirect(eventName, dicParam);
    else
        _eventCache.AppendCache(eventName, dicParam, 0);
}

// An int32_t 3 under "stage" gives {"name": "stage", "type": "int", "value": 3}. A null under
// "stage" gives two entries: "stage" with the text "is null value", then "is_error_type" with the
// value "stage".
nlohmann::json FirebaseSDK::ToPlatformParams(const std::string& eventName,
                                             const ThirdSdk::AnalyticsParams& params) {
    nlohmann::json list = nlohmann::json::array();
    auto add = [&list](const std::string& name, const char* type, nlohmann::json value) {
        // Each inner pair starts with a string, so the JSON library builds an object here and not
        // an array of arrays.
        list.push_back({{"name", name}, {"type", type}, {"value", std::move(value)}});
    };
    auto wrongType = [&](const std::string& key) {
        add("is_error_type", "string", key);
        engine::Log::Warning("error analytics type:" + eventName + ":" + key);
    };
    for (const auto& entry : params) {
        const std::string& key =
            entry.first;  // a plain name: lambdas cannot capture a structured binding everywhere
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int64_t> || std::is_same_v<V, int32_t> ||
                              std::is_same_v<V, uint32_t>) {
                    // Widening to 64 bits keeps a uint32_t above 2147483647 positive.
                    add(key, "int", static_cast<int64_t>(v));
                } else if constexpr (std::is_same_v<V, double> || std::is_same_v<V, float>) {
                    add(key, "double", static_cast<double>(v));
                } else if constexpr (std::is_same_v<V, std::string>) {
                    add(key, "string", v);
                } else if constexpr (std::is_same_v<V, std::monostate>) {
                    add(key, "string", "is null value");
                    wrongType(key);
                } else {
                    // The value itself is left out; only its key is reported.
                    wrongType(key);
                }
            },
            entry.second);
    }
    return list;
}

void FirebaseSDK::SendAnalyticsEventDirect(const std::string& eventName,
                                           const ThirdSdk::AnalyticsParams* dicParam) {
    // The guard covers both building the list and the back end's call, so a failing event is
    // logged and given up while the caller, or the drain, carries on.
    try {
        // No parameters and an empty set are sent the same way, as a null list.
        if (!dicParam || dicParam->empty())
            AnalyticsBackend::LogEvent(eventName, nullptr);
        else
            AnalyticsBackend::LogEvent(eventName, ToPlatformParams(eventName, *dicParam));
    } catch (const std::exception& e) {
        engine::Log::Error("analytics event ", eventName, " not sent: ", e.what());
    }
}

// Sends at most one event per run and hands itself over again while more remain, so three queued
// events take three runs and do not block the main thread in one go.
void FirebaseSDK::CheckSendCacheEvent() {
    if (auto pair = _eventCache.PopCache())
        SendAnalyticsEventDirect(pair->nameEvt, pair->dictParams ? &*pair->dictParams : nullptr);
    if (_eventCache.HasCache())
        ThirdThread::inst().MainThreadRun(foundation::Action([] { inst().CheckSendCacheEvent(); }));
}

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& property) {
    if (_firebaseInitComplete) AnalyticsBackend::SetUserProperty(name, property);
}

void FirebaseSDK::GetFirebaseInstanceId() {
    if (!_firebaseInitComplete) return;
    // The id comes back later as the payload of the event, not as a return value.
    AnalyticsBackend::GetInstanceId(
        [](std::string id) { ThirdEvent::inst().SendEvent(ThirdSdk::TET_FIREBASE_GET_INSTANCE_ID, id); });
}

std::shared_ptr<IZefFirebaseAuth> FirebaseSDK::GetAuthInterface() {
    // Before set-up each call makes a fresh object; afterwards callers share the stored one. The
    // result is not null in either case.
    return _auth ? _auth : std::make_shared<FirebaseAuthNoImp>();
}

std::shared_ptr<IZefFirebaseFirestore> FirebaseSDK::GetFirestoreInterface() {
    return _iFirestore ? _iFirestore : std::make_shared<FirebaseFirestoreNoImp>();
}

std::shared_ptr<IZefFirebaseDatabase> FirebaseSDK::GetFirebaseDatabaseInterface() {
    return _iDatabase ? _iDatabase : std::make_shared<FirebaseDatabaseNoImp>();
}

std::shared_ptr<IZefFirebaseStorage> FirebaseSDK::CreateFirebaseStorageInterface() {
    return std::make_shared<FirebaseStorageNoImp>();
}

IZefFirebaseRemoteConfig& FirebaseSDK::GetRemoteConfigInterface() {
    return FirebaseRemoteConfigWrapper::inst();
}

}  // namespace ThirdInnerSdk
