/*
 * Keeps the end of the subscription as UTC seconds, read from the preferences at construction and
 * written back after each store report that has entries. Whether the player is subscribed is
 * worked out from the clock on every question, so an entitlement runs out without any event.
 * Reports reach it through IAPCenter.
 */
#include "store/StoreModel.h"

#include <charconv>
#include <string>

#include "app/data/PrefsDef.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/time/TimeUtils.h"
#include "store/PurchaseSubscriptData.h"
#include "store/SubInfoCache.h"

namespace Store {

namespace {

// An unsigned decimal; a stored text that is not one counts as never subscribed, with a warning.
uint32_t ParseExpiry(const std::string& text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: "17x" stops at the x and is refused, as are an empty
    // text, a minus sign and 4294967296, which overflows 32 bits.
    if (ec == std::errc() && ptr == end && !text.empty()) return value;
    engine::Log::Warning("prefs \"", app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME, "\": \"", text,
                         "\" is not an unsigned decimal; read as 0");
    return 0;
}

}  // namespace

// With nothing stored the default "0" parses cleanly, so a new player causes no warning.
StoreModel::StoreModel()
    : _subscriptionExpireTime(
          ParseExpiry(engine::PlayerPrefs::GetString(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME, "0"))) {}

bool StoreModel::subscribed() const {
    // The comparison is strict: in the very second of the expiry the subscription has already
    // ended.
    return foundation::TimeUtils::UtcSecond() < _subscriptionExpireTime;
}

foundation::DateTime StoreModel::subscriptionExpireDate() const {
    return foundation::TimeUtils::FromEpochSeconds(_subscriptionExpireTime);
}

void StoreModel::UpdateSubscriptionInfo(
    const std::vector<ThirdSdk::PurchaseSubscriptData>* lstSubscriptionInfo) {
    // A missing or empty report says nothing about the entitlement, so the stored time stays.
    if (!lstSubscriptionInfo || lstSubscriptionInfo->empty()) return;
    for (const ThirdSdk::PurchaseSubscriptData& entry : *lstSubscriptionInfo) {
        if (SubInfoCache::IsSubExpired(&entry)) continue;
        const uint32_t t = foundation::TimeUtils::ToUtcSecond(entry.ExpireDate);
        // From a stored 1000, live entries ending at 900 and 1500 give 1500, whatever their order.
        if (t > _subscriptionExpireTime) _subscriptionExpireTime = t;
    }
    Store();
}

void StoreModel::DevExpire() {
    // A past time other than 0, so subscribed() turns false while hasSubscribe() stays true.
    _subscriptionExpireTime = 100;
    Store();
}

void StoreModel::Store() {
    // Written as the plain decimal text that ParseExpiry reads back.
    engine::PlayerPrefs::SetString(app::PrefsDef::SUBSCRIPTION_EXPIRE_TIME,
                                   std::to_string(_subscriptionExpireTime));
    // A bought entitlement must survive a kill right after the purchase.
    engine::PlayerPrefs::Save();
}

}  // namespace Store
