#pragma once
// The local subscription cache, kept as JSON under "sub_local_info".
#include <optional>
#include <string>
#include <vector>

#include "store/SubLocalInfo.h"

namespace Store {

struct SubInfoCache {
    std::vector<SubLocalInfo> lstInfo;

    template <class V>
    void Fields(V& v) {
        v("lstInfo", lstInfo);
    }

    // None when nothing is stored; a stored text that does not parse gives a warning and an empty cache.
    static std::optional<SubInfoCache> FetchInfo();
    static void Save(const SubInfoCache& cache);
    static const SubLocalInfo* FetchLocalInfo(const std::string& id, const SubInfoCache& cache);
    static bool IsSubExpired(const ThirdSdk::PurchaseSubscriptData* info);
    static int SubProductId2Rank(const std::string& id);
    static void AnalysticsAndCache(const std::vector<ThirdSdk::PurchaseSubscriptData>&) {}
};

}  // namespace Store
