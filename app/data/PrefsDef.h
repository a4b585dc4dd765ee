/*
 * Names the preference entries that hold the game's records. A constant can be renamed freely, but
 * changing its text leaves values saved under the old text unread.
 */
#pragma once
// Preference keys of the game's own records.
namespace app {

struct PrefsDef {
    static constexpr const char* DATA_UPDATE_VERSION = "DataUpdateVersion";
    static constexpr const char* HAS_IAP = "has_iap";
    static constexpr const char* SUBSCRIPTION_EXPIRE_TIME = "subscription_expire_time";
    static constexpr const char* COIN_CNT = "coin_cnt";
    static constexpr const char* INSTALLATION_UTC = "installation_utc";
    static constexpr const char* HAS_BUY_NO_AD = "has_buy_no_ad";
    static constexpr const char* SUB_LOCAL_INFO = "sub_local_info";
    static constexpr const char* DAILY_RESET = "daily_reset";
};

}  // namespace app
