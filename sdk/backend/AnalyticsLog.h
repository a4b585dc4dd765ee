#pragma once
// The analytics back end's store: an append-only JSON-lines log, one file per UTC day,
// `<data>/analytics/<yyyy-mm-dd>.jsonl`. Records are appended from any thread and written in batches
// on the SDK worker (at the latest when it stops). Each line holds "time", "utc", "source", "event" or
// "user_property", the typed "params", "instance_id", and "seq" with "record_id": a per-installation
// sequence number kept across runs, and the installation id with it, so that a collector can tell a
// resent record from a real one that happens to look the same. With an analytics URL set,
// AnalyticsUploader sends what was written.
//
// A file whose last line was cut (a full device, a kill) is truncated back to its last whole line
// before anything is appended, so a cut record never swallows the next one. Records that cannot be
// written wait for the next write, at most MAX_PENDING of them (the oldest go first, counted in one
// warning).
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class AnalyticsLog : public foundation::SingletonBase<AnalyticsLog> {
public:
    static constexpr size_t MAX_PENDING = 10000;

    static std::filesystem::path Folder();
    static std::string FileNameFor(uint32_t utcSecond);

    // Adds "time", "utc", "instance_id", "seq" and "record_id" to the record.
    void Append(const nlohmann::json& record);
    // Writes every waiting record. On the worker thread, or anywhere while the worker is not running.
    void Flush();
    size_t pendingCount() const;

private:
    friend class foundation::SingletonBase<AnalyticsLog>;
    AnalyticsLog();
    uint64_t NextSeq();  // under _lock
    void SaveSeq(uint64_t next);

    mutable std::mutex _lock;
    std::vector<std::pair<uint32_t, std::string>> _pending;  // UTC second, line
    bool _flushPosted = false;
    std::optional<uint64_t> _nextSeq;
    std::filesystem::path _seqFolder;  // the data folder _nextSeq belongs to
    size_t _dropped = 0;
};

}  // namespace ThirdInnerSdk
