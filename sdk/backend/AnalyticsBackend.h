#pragma once
// The local analytics platform behind FirebaseSDK: its dependency check answers "available" on the SDK
// worker; logged events and user properties go to the analytics log; the instance id is this
// installation's. Like an analytics platform it logs its own "first_open" (the installation's first
// run) and "session_start" events when collection is switched on. Answers are handed to the main
// thread through ThirdThread.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ThirdInnerSdk {

enum class DependencyStatus { Available, UnavailableOther };

class AnalyticsBackend {
public:
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread);
    // `params` is the typed parameter list ([{"name", "type", "value"}]) or null.
    static void LogEvent(const std::string& name, const nlohmann::json& params);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void GetInstanceId(std::function<void(std::string)> onMainThread);
};

}  // namespace ThirdInnerSdk
