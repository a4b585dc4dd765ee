/*
 * Holds the identifiers under which products are requested from the store, with lists that group
 * them. IAPCenter::Init registers COIN_ID_LIST as consumables and names its subscriptions one by
 * one, so a new coin product needs a place in the list while a new subscription needs an entry in
 * Init.
 */
#pragma once
// The store's product identifiers.
#include <array>
#include <cstdint>

namespace Store {

struct IAPProductId {
    static constexpr const char* SUBSCRIPTION_WEEK = "cn.dunmore.game.brickfall.vip_7days";
    static constexpr const char* SUBSCRIPTION_MONTH = "cn.dunmore.game.brickfall.vip_month";
    static constexpr const char* SUBSCRIPTION_YEAR = "cn.dunmore.game.brickfall.vip_year";
    static constexpr const char* SUBSCRIPTION_YEAR_7 = "cn.dunmore.game.brickfall.vip_year2";
    static constexpr const char* COIN_1 = "cn.dunmore.game.brickfall.coin_500";
    static constexpr const char* COIN_2 = "cn.dunmore.game.brickfall.coin_1000";
    static constexpr const char* COIN_3 = "cn.dunmore.game.brickfall.coin_5000";
    static constexpr const char* COIN_4 = "cn.dunmore.game.brickfall.coin_10000";
    static constexpr const char* COIN_5 = "cn.dunmore.game.brickfall.coin_20000";
    static constexpr const char* COIN_6 = "cn.dunmore.game.brickfall.coin_100000";

    // The size is written out and must match the entries: a larger one would leave null pointers
    // at the end, from which Init cannot build strings.
    static constexpr std::array<const char*, 6> COIN_ID_LIST = {COIN_1, COIN_2, COIN_3,
                                                                COIN_4, COIN_5, COIN_6};
    // Holds three of the four subscriptions; SUBSCRIPTION_YEAR is not among them.
    static constexpr std::array<const char*, 3> SUB_ID_LIST = {SUBSCRIPTION_WEEK, SUBSCRIPTION_MONTH,
                                                               SUBSCRIPTION_YEAR_7};
    static constexpr std::array<int32_t, 3> FREE_TRIAL_DAYS = {3, 3, 7};
};

}  // namespace Store
