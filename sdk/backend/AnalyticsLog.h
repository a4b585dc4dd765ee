#pragma once
// The analytics back end's store: an append-only JSON-lines log, one file per UTC day,
// `<data>/analytics/<yyyy-mm-dd>.jsonl`. Records are appended from any thread and written in batches
// on the SDK worker (at the latest when it stops). Each line holds "time", "utc", "source", "event" or
// "user_property", the typed "params" and "instance_id". With an analytics URL set, AnalyticsUploader
// sends what was written.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class AnalyticsLog : public foundation::SingletonBase<AnalyticsLog> {
public:
    static std::filesystem::path Folder();
    static std::string FileNameFor(uint32_t utcSecond);

    // Adds "time", "utc" and "instance_id" to the record.
    void Append(const nlohmann::json& record);
    // Writes every waiting record. On the worker thread, or anywhere while the worker is not running.
    void Flush();
    size_t pendingCount() const;

private:
    friend class foundation::SingletonBase<AnalyticsLog>;
    AnalyticsLog();

    mutable std::mutex _lock;
    std::vector<std::pair<uint32_t, std::string>> _pending;  // UTC second, line
    bool _flushPosted = false;
};

}  // namespace ThirdInnerSdk
