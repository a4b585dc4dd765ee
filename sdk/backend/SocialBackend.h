#pragma once
// The local social SDK behind FacebookSDK: it initialises on the SDK worker, answers the deferred app
// link from the setting "fb_deferred_app_link" (none by default), writes app events to the analytics
// log with the source "social", and has no sharing (share and app requests answer with an error).
// Every answer is handed to the main thread through ThirdThread.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ThirdInnerSdk {

struct SocialResult {
    std::string Error;
    bool Cancelled = false;
    std::string RawResult;
};

class SocialBackend {
public:
    using TextParams = std::vector<std::pair<std::string, std::string>>;

    static void Init(std::function<void(bool ok)> onMainThread);
    static void FetchDeferredAppLink(std::function<void(std::string url)> onMainThread);
    static void LogAppEvent(const std::string& name, float valueToSum, const TextParams& params);
    static void ShareLink(std::function<void(SocialResult)> onMainThread);
    static void AppRequest(std::function<void(SocialResult)> onMainThread);

private:
    static void Answer(std::function<void(SocialResult)> onMainThread);
};

}  // namespace ThirdInnerSdk
