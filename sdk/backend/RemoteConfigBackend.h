#pragma once
// Where remote-configuration values come from: `<data>/remote_config.json` (read at every fetch), or,
// with the setting "remote_config_url", an HTTP GET whose accepted answer is cached in
// `<data>/remote_config_cache.json` for the fetch's cache expiration. A collector answering 429 is
// throttled until its Retry-After (an hour without one), also across runs. Values are a JSON object of
// key → value. A source that is not a JSON object is a failed fetch with one warning. Fetches run on the
// SDK worker; the result is handed to the main thread through ThirdThread.
#include <cstdint>
#include <functional>
#include <string>

namespace ThirdInnerSdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteFetchResult {
    bool IsCompleted = true;
    LastFetchStatus Status = LastFetchStatus::Pending;
    FetchFailureReason Reason = FetchFailureReason::Invalid;
    uint32_t ThrottledEndTime = 0;  // UTC seconds
    std::string ValuesJson;         // the values on success
    std::string Source;             // the file or URL, for messages
};

class RemoteConfigBackend {
public:
    static constexpr uint32_t DEFAULT_THROTTLE_SEC = 3600;

    static void Fetch(uint32_t cacheExpirationSec, std::function<void(RemoteFetchResult)> onMainThread);
    // The fetch itself, on the calling thread.
    static RemoteFetchResult FetchNow(uint32_t cacheExpirationSec);
};

}  // namespace ThirdInnerSdk
