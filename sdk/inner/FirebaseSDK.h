#pragma once
// The analytics platform's adapter: analytics (the layer's analytics back end), crash-reporting
// collection and remote configuration. Until its dependency check has answered "available" events wait
// in a queue, user properties and instance-id requests are dropped and remote reads answer defaults.
// Main thread; the back end answers through the hand-off.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonBase.h"
#include "sdk/AnalyticsParams.h"
#include "sdk/AnalyticsParamsPool.h"
#include "sdk/backend/AnalyticsBackend.h"
#include "sdk/inner/InternalAnalysticsCacher.h"

namespace ThirdInnerSdk {

class IZefFirebaseAuth;
class IZefFirebaseDatabase;
class IZefFirebaseFirestore;
class IZefFirebaseStorage;
class IZefFirebaseRemoteConfig;

class FirebaseSDK : public foundation::SingletonBase<FirebaseSDK> {
public:
    // The player's level for every event; none in this product.
    static inline foundation::DelegateDef::calleeInt fetchGameLv;

    void Init();
    // The continuation of the dependency check.
    void OnDependencyChecked(bool isCompleted, DependencyStatus status);
    void InitializeFirebase();
    void SendAnalyticsEvent(const std::string& eventName, const ThirdSdk::AnalyticsParams* dicParam);
    void SendAnalyticsEventDirect(const std::string& eventName, const ThirdSdk::AnalyticsParams* dicParam);
    // The platform's parameter list for an event: [{"name", "type", "value"}], types "int", "double",
    // "string"; a null or unsupported value becomes an "is_error_type" string parameter and a log line.
    static nlohmann::json ToPlatformParams(const std::string& eventName,
                                           const ThirdSdk::AnalyticsParams& params);
    void SetUserProperty(const std::string& name, const std::string& property);
    void GetFirebaseInstanceId();
    bool IsFirebaseAvailable() const { return _firebaseInitComplete; }
    size_t cachedEventCount() const { return _eventCache.size(); }

    std::shared_ptr<IZefFirebaseAuth> GetAuthInterface();
    std::shared_ptr<IZefFirebaseFirestore> GetFirestoreInterface();
    std::shared_ptr<IZefFirebaseDatabase> GetFirebaseDatabaseInterface();
    std::shared_ptr<IZefFirebaseStorage> CreateFirebaseStorageInterface();
    IZefFirebaseRemoteConfig& GetRemoteConfigInterface();

    void OnActive() {}
    void SubscribeMessage(const std::string&) {}
    void UnsubscribeMessage(const std::string&) {}
    void InitFirebaseMessage() {}
    void InitDynamicLinks() {}
    void OnDynamicLink() {}

private:
    friend class foundation::SingletonBase<FirebaseSDK>;
    FirebaseSDK() = default;
    void CheckSendCacheEvent();
    ThirdSdk::AnalyticsParams GetEventDic();
    void PushEventDic(ThirdSdk::AnalyticsParams dic);

    bool _firebaseInitComplete = false;
    std::shared_ptr<IZefFirebaseFirestore> _iFirestore;
    std::shared_ptr<IZefFirebaseAuth> _auth;
    std::shared_ptr<IZefFirebaseDatabase> _iDatabase;
    InternalAnalysticsCacher _eventCache;
    ThirdSdk::AnalyticsParamsPool _lstEventDicCache;
};

}  // namespace ThirdInnerSdk
