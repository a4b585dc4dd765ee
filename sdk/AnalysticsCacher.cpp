/*
 * Queues early events as JSON text until ValidateCache closes the queue, then drains it from the
 * front in batches that post their own successor. An event offered after validation is dropped,
 * not queued.
 */
#include "sdk/AnalysticsCacher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/AnalysticsEvtPair.h"
#include "sdk/AnalysticsUtil.h"
#include "sdk/ThirdThread.h"

namespace ThirdSdk {

void AnalysticsCacher::AppendCache(const std::string& name, const AnalyticsParams* dictParams, int typeSdk) {
    if (_isValidated) return;
    AnalysticsEvtPair pair;
    pair.nameEvt = name;
    if (dictParams) pair.dictParams = *dictParams;
    pair.typeSdk = typeSdk;
    _lstCache.push_back(pair.ToJson());
}

void AnalysticsCacher::ValidateCache() {
    if (_isValidated) return;
    _isValidated = true;
    ThirdThread::inst().MainThreadRun(foundation::Action([] { inst().OnProcessTicker(); }));
    engine::Log::Info("analytics cache validated ", engine::Time::realtimeSinceStartup(),
                      " s after start-up");
}

void AnalysticsCacher::OnProcessTicker() {
    for (int i = 0; i < PROCESS_CNT_PER_TICKER && !_lstCache.empty(); ++i) {
        AnalysticsEvtPair pair;
        bool ok = AnalysticsEvtPair::FromJson(_lstCache.front(), pair);
        // Popped whether or not it parsed, so an unreadable entry is skipped and cannot hold up
        // those behind it.
        _lstCache.pop_front();
        if (ok)
            AnalysticsUtil::CollectEventNoCache(pair.nameEvt, pair.dictParams ? &*pair.dictParams : nullptr,
                                                pair.typeSdk);
    }
    // With 14 events waiting, the passes take 6, 6 and 2, and the last posts no further pass.
    if (!_lstCache.empty())
        ThirdThread::inst().MainThreadRun(foundation::Action([] { inst().OnProcessTicker(); }));
}

}  // namespace ThirdSdk
