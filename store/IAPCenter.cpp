/*
 * Keeps the no-ads right in memory and in the preferences, and connects the store's events to it.
 * Init restores the saved right and hands the product lists to the SDK; later subscription reports
 * pass through StoreModel, whose expiry time decides whether the right is granted. Every change
 * made through SetIsNoAd is announced to the rest of the game.
 */
#include "store/IAPCenter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/data/PrefsDef.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/core/MsgType.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdSDK.h"
#include "store/IAPProductId.h"
#include "store/PurchaseSubscriptData.h"
#include "store/StoreModel.h"
#include "ui/framework/WinTool.h"

namespace Store {

void IAPCenter::Init() {
    if (_hasInit) return;
    _hasInit = true;
    // The listeners go in before InitStorePurchase below, so that a report arriving during the
    // store's start already finds them.
    InitControl();
    // Passed as an initial value, because what was just read needs no writing back. A saved 0
    // equals the initial false and so announces nothing.
    SetIsNoAd(engine::PlayerPrefs::GetInt(app::PrefsDef::HAS_BUY_NO_AD, 0) == 1, true);
    const std::vector<std::string> consumable(IAPProductId::COIN_ID_LIST.begin(),
                                              IAPProductId::COIN_ID_LIST.end());
    // SUBSCRIPTION_YEAR is registered here although IAPProductId::SUB_ID_LIST leaves it out.
    const std::vector<std::string> subscription = {
        IAPProductId::SUBSCRIPTION_WEEK, IAPProductId::SUBSCRIPTION_MONTH, IAPProductId::SUBSCRIPTION_YEAR,
        IAPProductId::SUBSCRIPTION_YEAR_7};
    ThirdSdk::ThirdSDK::inst().InitStorePurchase(consumable, {}, subscription);
}

void IAPCenter::InitControl() {
    auto& bus = ThirdSdk::ThirdEvent::inst();
    bus.AddListener(ThirdSdk::TET_IAP_SUBSCRIPTION_UPDATE,
                    ThirdSdk::ThirdEventListener(this, &IAPCenter::OnSubscriptionInfoUpdate));
    bus.AddListener(ThirdSdk::TET_IAP_PURCHASE_FAILED,
                    ThirdSdk::ThirdEventListener(this, &IAPCenter::OnIAPPurchaseFail));
    bus.AddListener(ThirdSdk::TET_IAP_PURCHASE,
                    ThirdSdk::ThirdEventListener(this, &IAPCenter::OnIAPProcessComplete));
}

void IAPCenter::SetIsNoAd(bool value, bool isInit) {
    // An unchanged value is neither saved nor announced, so repeated subscription reports cost no
    // write.
    if (_isNoAd == value) return;
    _isNoAd = value;
    if (!isInit) {
        // Saved before the announcement, so a listener that reads the preference sees the new
        // value.
        engine::PlayerPrefs::SetInt(app::PrefsDef::HAS_BUY_NO_AD, value ? 1 : 0);
        engine::PlayerPrefs::Save();
    }
    if (foundation::MsgType::NO_AD_UPDATE) foundation::MsgType::NO_AD_UPDATE();
}

void IAPCenter::OnIAPProcessComplete(std::any) {}

void IAPCenter::OnIAPPurchaseFail(std::any obj) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* code = std::any_cast<int32_t>(&obj);
    if (!code) return;
    // The fail code goes into an empty format text: the confirmation shows an empty text and no title.
    ui::WinTool::ShowConfirm("", "");
}

void IAPCenter::OnSubscriptionInfoUpdate(std::any obj) {
    const auto* list = std::any_cast<std::vector<ThirdSdk::PurchaseSubscriptData>>(&obj);
    // A payload of another type arrives as null, which StoreModel ignores. The check below then
    // rests on the expiry time already stored, so a subscription still running grants the right
    // even without a usable report.
    StoreModel::inst().UpdateSubscriptionInfo(list);
    if (StoreModel::inst().subscribed()) SetIsNoAd(true, false);
}

}  // namespace Store
