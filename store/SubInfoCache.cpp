/*
 * Keeps the known subscriptions as one JSON text in the preferences and answers questions about
 * lookup, expiry and rank. FetchInfo gives the whole cache, FetchLocalInfo searches the cache it
 * is handed, and Save replaces the whole stored text, so a changed cache must be saved complete.
 */
#include "store/SubInfoCache.h"

#include "app/data/PrefsDef.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/json/JsonCodec.h"
#include "foundation/time/DateTime.h"
#include "store/IAPProductId.h"
#include "store/PurchaseSubscriptData.h"

namespace Store {

std::optional<SubInfoCache> SubInfoCache::FetchInfo() {
    if (!engine::PlayerPrefs::HasKey(app::PrefsDef::SUB_LOCAL_INFO)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(app::PrefsDef::SUB_LOCAL_INFO, "");
    if (text.empty()) return std::nullopt;
    std::string error;
    if (auto cache = foundation::JsonCodec::FromText<SubInfoCache>(text, error)) return cache;
    // The stored text stays as it is until the next Save replaces it.
    engine::Log::Warning("prefs \"", app::PrefsDef::SUB_LOCAL_INFO, "\": ", error, "; using an empty cache");
    return SubInfoCache{};
}

void SubInfoCache::Save(const SubInfoCache& cache) {
    engine::PlayerPrefs::SetString(app::PrefsDef::SUB_LOCAL_INFO, foundation::JsonCodec::ToText(cache));
}

const SubLocalInfo* SubInfoCache::FetchLocalInfo(const std::string& id, const SubInfoCache& cache) {
    // The first match wins if an id occurs twice. The result points into cache.lstInfo, so it must
    // not outlive the cache or a change of that vector.
    for (const SubLocalInfo& info : cache.lstInfo)
        if (info.id == id) return &info;
    return nullptr;
}

bool SubInfoCache::IsSubExpired(const ThirdSdk::PurchaseSubscriptData* info) {
    if (!info) return true;
    // The expiry date is converted to local time before it is compared with Now(). An end equal to
    // the current moment is not yet expired.
    return info->ExpireDate.ToLocalTime() < foundation::DateTime::Now();
}

// Week gives 1 and both year ids give 3; the month id and any unknown id fall through to 2.
int SubInfoCache::SubProductId2Rank(const std::string& id) {
    if (id == IAPProductId::SUBSCRIPTION_WEEK) return 1;
    if (id == IAPProductId::SUBSCRIPTION_YEAR || id == IAPProductId::SUBSCRIPTION_YEAR_7) return 3;
    return 2;
}

}  // namespace Store
