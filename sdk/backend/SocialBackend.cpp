/*
 * Answers the game's social calls locally: initialization succeeds, the deferred link comes from
 * the settings, and sharing is refused. Answers go through the worker lane and then to the main
 * thread, so no callback runs inside the call that asked. App events take another path, straight
 * into the analytics log.
 */
#include "sdk/backend/SocialBackend.h"

#include <nlohmann/json.hpp>

#include "sdk/ThirdThread.h"
#include "sdk/backend/AnalyticsLog.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {

void SocialBackend::Init(std::function<void(bool)> onMainThread) {
    SdkWorker::inst().Post([onMainThread = std::move(onMainThread)] {
        ThirdSdk::ThirdThread::inst().MainThreadRun(
            foundation::Action([onMainThread] { onMainThread(true); }));
    });
}

void SocialBackend::FetchDeferredAppLink(std::function<void(std::string)> onMainThread) {
    SdkWorker::inst().Post([onMainThread = std::move(onMainThread)] {
        // Read when the task runs; without the setting the callback gets an empty string.
        std::string link = SdkSettings::Current().fb_deferred_app_link;
        ThirdSdk::ThirdThread::inst().MainThreadRun(
            foundation::Action([onMainThread, link] { onMainThread(link); }));
    });
}

void SocialBackend::LogAppEvent(const std::string& name, float valueToSum, const TextParams& params) {
    nlohmann::json list = nlohmann::json::array();
    // A parameter level = 3 becomes {"name": "level", "type": "string", "value": "3"}.
    for (const auto& [k, v] : params) list.push_back({{"name", k}, {"type", "string"}, {"value", v}});
    AnalyticsLog::inst().Append(
        {{"source", "social"}, {"event", name}, {"value", valueToSum}, {"params", list}});
}

void SocialBackend::ShareLink(std::function<void(SocialResult)> onMainThread) {
    Answer(std::move(onMainThread));
}

void SocialBackend::AppRequest(std::function<void(SocialResult)> onMainThread) {
    Answer(std::move(onMainThread));
}

// Shared by ShareLink and AppRequest, so both fail with the same error text. The result is copied
// into the action because the task ends before the main thread uses it.
void SocialBackend::Answer(std::function<void(SocialResult)> onMainThread) {
    SdkWorker::inst().Post([onMainThread = std::move(onMainThread)] {
        SocialResult r;
        r.Error = "sharing is not available on this device";
        ThirdSdk::ThirdThread::inst().MainThreadRun(
            foundation::Action([onMainThread, r] { onMainThread(r); }));
    });
}

}  // namespace ThirdInnerSdk
