/*
 * Keeps waiting events as JSON text, first in, first out.
 */
#include "sdk/inner/InternalAnalysticsCacher.h"

namespace ThirdInnerSdk {

void InternalAnalysticsCacher::AppendCache(const std::string& name,
                                           const ThirdSdk::AnalyticsParams* dictParams, float value) {
    InternalAnalysticsEvtPair pair;
    pair.nameEvt = name;
    pair.evtValue = value;
    // Null leaves dictParams unset, which is kept apart from an empty set.
    if (dictParams) pair.dictParams = *dictParams;
    _lstCache.push_back(pair.ToJson());
}

std::optional<InternalAnalysticsEvtPair> InternalAnalysticsCacher::PopCache() {
    // Entries that cannot be read back are dropped, so one call may remove several.
    while (!_lstCache.empty()) {
        InternalAnalysticsEvtPair pair;
        bool ok = InternalAnalysticsEvtPair::FromJson(_lstCache.front(), pair);
        _lstCache.pop_front();
        if (ok) return pair;
    }
    return std::nullopt;
}

}  // namespace ThirdInnerSdk
