#pragma once
// One subscription as the store reports it; TET_IAP_SUBSCRIPTION_UPDATE carries a list of them.
#include <chrono>
#include <string>

#include "foundation/time/DateTime.h"

namespace ThirdSdk {

struct PurchaseSubscriptData {
    PurchaseSubscriptData() = default;
    PurchaseSubscriptData(std::string id, bool isExpired, foundation::DateTime expireDate, bool isFree,
                          std::chrono::seconds freeTrial, bool isCancelled)
        : ProductId(std::move(id)),
          IsExpired(isExpired),
          ExpireDate(expireDate),
          IsFree(isFree),
          FreeTrialPeriod(freeTrial),
          IsCancelled(isCancelled) {}

    std::string ProductId;
    bool IsExpired = false;
    foundation::DateTime ExpireDate;
    bool IsFree = false;  // the current period is a free trial
    std::chrono::seconds FreeTrialPeriod{0};
    bool IsCancelled = false;
};

}  // namespace ThirdSdk
