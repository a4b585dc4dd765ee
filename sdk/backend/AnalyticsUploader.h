#pragma once
// Sends the analytics log to the collector named by the setting "analytics_url": the lines written
// since the last accepted batch, as one POST of JSON lines (application/x-ndjson) per batch of at most
// MAX_BATCH_LINES. A batch counts as sent only when the collector answers 2xx; until then its lines stay
// where they are and the next try comes after a back-off that doubles up to MAX_BACKOFF_SEC.
//
// How much of each log file was accepted is kept by file name in `<data>/analytics/upload_state.json`,
// and in memory for the run, so a state that cannot be saved never makes a run send a batch twice. The
// position follows the files that exist: a file that appears later (a clock that was ahead, a stray
// name) is still read, and a file shorter than its position (replaced) is read again from its start.
// Delivery is at least once: every record carries a unique "record_id". Network lane only.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class AnalyticsUploader : public foundation::SingletonBase<AnalyticsUploader> {
public:
    static constexpr double UPLOAD_TIMEOUT_SEC = 10.0;
    static constexpr double MAX_BACKOFF_SEC = 60.0;
    static constexpr size_t MAX_BATCH_LINES = 200;

    // Sends every batch it can, each transfer limited to `timeoutSeconds` and to what is left of a
    // shutdown's deadline; on a failure schedules the next try. Nothing without a URL.
    void UploadOnce(double timeoutSeconds);
    // Posts UploadOnce to the network lane, once however often it is asked before it runs.
    void Request();

private:
    friend class foundation::SingletonBase<AnalyticsUploader>;
    AnalyticsUploader();
    void ScheduleRetry();
    std::map<std::string, uint64_t>& Sent();
    bool SaveSent();

    std::optional<std::map<std::string, uint64_t>> _sent;  // file name → bytes accepted
    std::filesystem::path _sentFolder;                     // the data folder _sent belongs to
    bool _saveWarned = false;
    double _backoff = 0;
    bool _retryPosted = false;
    std::atomic<bool> _requestPosted{false};  // asked for from the worker lane
};

}  // namespace ThirdInnerSdk
