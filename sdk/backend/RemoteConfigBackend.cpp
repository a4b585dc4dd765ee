/*
 * Produces the remote-configuration values as JSON text, from a local file or, when a URL is set,
 * from a server with a cache on disk. FetchUrl goes from the cheapest answer to the dearest: a
 * throttle still in force, cached values still fresh, then the network. Fetch runs FetchNow on a
 * worker lane and hands its result to the callback on the main thread. The cache file is loaded
 * anew for each URL fetch, so it is the only memory between fetches.
 */
#include "sdk/backend/RemoteConfigBackend.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileOutput.h"
#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "foundation/net/BlockingHttp.h"
#include "foundation/net/UrlForLog.h"
#include "foundation/time/TimeUtils.h"
#include "sdk/ThirdThread.h"
#include "sdk/backend/SdkSettings.h"
#include "sdk/backend/SdkWorker.h"

namespace ThirdInnerSdk {
namespace {

namespace fs = std::filesystem;
constexpr double kTimeoutSec = 10.0;

// The values file stands in for a server's answer, which is refused past 4 MiB; the cache holds such an
// answer with its times.
constexpr std::size_t kMaxValuesBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxCacheBytes = 2 * kMaxValuesBytes;

fs::path CacheFile() {
    return engine::FileRoots::PersistentDataPath() / "remote_config_cache.json";
}

// Always returns an object, empty on any problem, so callers can search it without checks; an
// empty one means no throttle and no stored values.
nlohmann::json LoadCache() {
    const engine::BoundedFileReader::Result text =
        engine::BoundedFileReader::Read(CacheFile(), kMaxCacheBytes);
    if (!text.ok()) {
        if (text.status != engine::BoundedFileReader::Status::Missing)
            engine::Log::Warning("cannot read ", text.error, "; the remote configuration is fetched again");
        return nlohmann::json::object();
    }
    auto j = engine::JsonText::ParseOrDiscarded(text.text);
    return j.is_object() ? j : nlohmann::json::object();
}

// A failed write does not fail the fetch, but the next one will not know of these values or this
// throttle.
void SaveCache(const nlohmann::json& cache) {
    std::string why;
    if (!engine::FileOutput::Replace(CacheFile().string(), cache.dump() + "\n", why))
        engine::Log::Error("cannot write ", CacheFile().string(), ": ", why);
}

// A missing key or one of another type reads as 0, which as a time is long past: not throttled
// and, for ordinary expirations, not fresh.
uint32_t UIntOf(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_unsigned() ? it->get<uint32_t>() : 0;
}

// Takes the result by value and changes only status and reason, so a Source or ThrottledEndTime
// set before is kept.
RemoteFetchResult Failure(RemoteFetchResult r, FetchFailureReason reason) {
    r.Status = LastFetchStatus::Failure;
    r.Reason = reason;
    return r;
}

RemoteFetchResult Success(RemoteFetchResult r, std::string values) {
    r.Status = LastFetchStatus::Success;
    r.ValuesJson = std::move(values);
    return r;
}

RemoteFetchResult FetchFile() {
    RemoteFetchResult r;
    const fs::path file = engine::FileRoots::PersistentDataPath() / "remote_config.json";
    r.Source = file.string();
    const engine::BoundedFileReader::Result text = engine::BoundedFileReader::Read(file, kMaxValuesBytes);
    // Having no file is a normal state, an empty set of values, and not a failure.
    if (text.status == engine::BoundedFileReader::Status::Missing) return Success(r, "{}");
    if (!text.ok()) {
        engine::Log::Warning("cannot read ", text.error, "; the cached or default values stay");
        return Failure(r, FetchFailureReason::Error);
    }
    auto j = engine::JsonText::ParseOrDiscarded(text.text);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning(r.Source,
                             ": not a JSON object of key and value; the cached or default values stay");
        return Failure(r, FetchFailureReason::Error);
    }
    return Success(r, j.dump());
}

RemoteFetchResult FetchUrl(const std::string& url, uint32_t cacheExpirationSec) {
    RemoteFetchResult r;
    r.Source = foundation::UrlForLog(url);
    const uint32_t now = foundation::TimeUtils::UtcSecond();
    nlohmann::json cache = LoadCache();
    // Checked before the cached values, so during a throttle the fetch fails even if those are
    // still fresh.
    if (UIntOf(cache, "throttled_until") > now) {
        r.ThrottledEndTime = UIntOf(cache, "throttled_until");
        return Failure(r, FetchFailureReason::Throttled);
    }
    auto cached = cache.find("values");
    // The sum is made in 64 bits, since a very large expiration would wrap around in 32. Values
    // fetched at 1000 with an expiration of 600 are used up to 1599 and fetched again at 1600; an
    // expiration of 0 makes them stale at once.
    if (cached != cache.end() && cached->is_object() &&
        UIntOf(cache, "fetched_utc") + uint64_t{cacheExpirationSec} > now)
        return Success(r, cached->dump());
    // A shutdown can shorten the timeout; with nothing left, no request is started.
    const double limit = SdkWorker::inst().NetworkTimeLeft(kTimeoutSec);
    if (limit <= 0) return Failure(r, FetchFailureReason::Error);
    auto answer =
        foundation::BlockingHttp::Get(url, limit, [] { return SdkWorker::inst().NetworkTimeLeft(1.0) <= 0; });
    if (answer.transferred && answer.status == 429) {
        // Only waits from 1 to 86399 seconds are taken from the server. At time 1000 a wait of 120
        // throttles until 1120, while 0 or 90000 falls back to the default and gives 4600.
        uint32_t wait = answer.retryAfterSeconds > 0 && answer.retryAfterSeconds < 86400
                            ? static_cast<uint32_t>(answer.retryAfterSeconds)
                            : RemoteConfigBackend::DEFAULT_THROTTLE_SEC;
        r.ThrottledEndTime = now + wait;
        // Only this key changes, so the stored values outlive the throttle and can be used after
        // it if still fresh.
        cache["throttled_until"] = r.ThrottledEndTime;
        SaveCache(cache);
        return Failure(r, FetchFailureReason::Throttled);
    }
    if (!answer.ok()) {
        engine::Log::Warning("remote configuration from ", r.Source, " failed (",
                             answer.transferred ? "HTTP " + std::to_string(answer.status) : answer.error,
                             ")");
        return Failure(r, FetchFailureReason::Error);
    }
    auto j = engine::JsonText::ParseOrDiscarded(answer.body);
    // Checked before the cache is replaced, so a bad answer leaves the last good values in the
    // file.
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning(
            r.Source,
            ": the answer is not a JSON object of key and value; the cached or default values stay");
        return Failure(r, FetchFailureReason::Error);
    }
    // Replaces the whole object, which also drops an expired throttled_until.
    cache = {{"fetched_utc", now}, {"values", j}};
    SaveCache(cache);
    return Success(r, j.dump());
}

}  // namespace

// The expiration matters only with a URL; the local file is read every time.
RemoteFetchResult RemoteConfigBackend::FetchNow(uint32_t cacheExpirationSec) {
    const std::string url = SdkSettings::Current().remote_config_url;
    return url.empty() ? FetchFile() : FetchUrl(url, cacheExpirationSec);
}

void RemoteConfigBackend::Fetch(uint32_t cacheExpirationSec,
                                std::function<void(RemoteFetchResult)> onMainThread) {
    // The task owns the callback and passes copies on, since it may be gone when the main thread
    // runs the action. The callback must not be empty: calling an empty std::function throws.
    auto task = [cacheExpirationSec, onMainThread = std::move(onMainThread)] {
        RemoteFetchResult r = FetchNow(cacheExpirationSec);
        ThirdSdk::ThirdThread::inst().MainThreadRun(
            foundation::Action([onMainThread, r] { onMainThread(r); }));
    };
    // A server's answer is waited for on the network lane, which headless frames never wait for.
    if (SdkSettings::Current().remote_config_url.empty())
        SdkWorker::inst().Post(std::move(task));
    else
        SdkWorker::inst().PostNetwork(0, std::move(task));
}

}  // namespace ThirdInnerSdk
