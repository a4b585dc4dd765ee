/*
 * Plays the analytics platform locally. Requests that need an answer make a round trip: a job on
 * the SDK worker, then an action handed to the main thread, where the callback runs. Events and
 * user properties take a shorter path, straight into AnalyticsLog on the calling thread. The only
 * state is the flag for a started session.
 */
#include "sdk/backend/AnalyticsBackend.h"

#include <nlohmann/json.hpp>

#include "engine/core/ProcessState.h"
#include "sdk/ThirdThread.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/InstanceId.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {
namespace {
// Collection is switched on once per session: the first switch starts it.
bool sessionStarted = false;
// Clears the flag on a process reset, so the next switch-on logs a session_start again.
const engine::ResetWithProcess sessionReset([] { sessionStarted = false; });
}  // namespace

// Reports Available every time, but never inside the call: the caller returns before its callback
// can run on the main thread.
void AnalyticsBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) {
    SdkWorker::inst().Post([onMainThread = std::move(onMainThread)] {
        ThirdSdk::ThirdThread::inst().MainThreadRun(
            foundation::Action([onMainThread] { onMainThread(DependencyStatus::Available); }));
    });
}

// Null params leave the key out altogether, so a session_start record holds just source and event
// before the log adds its own fields.
void AnalyticsBackend::LogEvent(const std::string& name, const nlohmann::json& params) {
    nlohmann::json record = {{"source", "analytics"}, {"event", name}};
    if (!params.is_null()) record["params"] = params;
    AnalyticsLog::inst().Append(record);
}

void AnalyticsBackend::SetAnalyticsCollectionEnabled(bool enabled) {
    // Passing false changes nothing: it neither stops logging nor ends the session, and a later
    // true does not start a second one.
    if (!enabled || sessionStarted) return;
    sessionStarted = true;
    // Logged before session_start, so it gets the lower sequence number.
    if (InstanceId::MadeThisRun()) LogEvent("first_open", nullptr);
    LogEvent("session_start", nullptr);
}

void AnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsLog::inst().Append({{"source", "analytics"}, {"user_property", name}, {"value", value}});
}

void AnalyticsBackend::GetInstanceId(std::function<void(std::string)> onMainThread) {
    SdkWorker::inst().Post([onMainThread = std::move(onMainThread)] {
        std::string id = InstanceId::Get();
        ThirdSdk::ThirdThread::inst().MainThreadRun(
            foundation::Action([onMainThread, id] { onMainThread(id); }));
    });
}

}  // namespace ThirdInnerSdk
