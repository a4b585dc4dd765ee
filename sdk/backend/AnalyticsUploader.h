#pragma once
// Sends the analytics log to the collector named by the setting "analytics_url": the lines written
// since the last accepted batch, as one POST of JSON lines (application/x-ndjson) per batch of at most
// MAX_BATCH_LINES. A batch counts as sent only when the collector answers 2xx; until then its lines stay
// where they are and the next try comes after a back-off that doubles up to MAX_BACKOFF_SEC. How far
// the log has been accepted is kept in `<data>/analytics/upload_state.json`, so nothing is lost or sent
// twice across runs. Worker thread only.
#include <string>

#include "foundation/core/SingletonBase.h"

namespace ThirdInnerSdk {

class AnalyticsUploader : public foundation::SingletonBase<AnalyticsUploader> {
public:
    static constexpr double UPLOAD_TIMEOUT_SEC = 10.0;
    static constexpr double STOP_TIMEOUT_SEC = 2.0;
    static constexpr double MAX_BACKOFF_SEC = 60.0;
    static constexpr size_t MAX_BATCH_LINES = 200;

    // Sends every accepted batch it can; on a failure schedules the next try. Nothing without a URL.
    void UploadOnce(double timeoutSeconds);

private:
    friend class foundation::SingletonBase<AnalyticsUploader>;
    AnalyticsUploader() = default;
    void ScheduleRetry();

    double _backoff = 0;
    bool _retryPosted = false;
};

}  // namespace ThirdInnerSdk
