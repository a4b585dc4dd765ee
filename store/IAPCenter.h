#pragma once
// The no-ads right and the store's purchase listeners.
#include <any>

#include "foundation/core/SingletonBase.h"

namespace Store {

class IAPCenter : public foundation::SingletonBase<IAPCenter> {
public:
    bool isNoAd() const { return _isNoAd; }
    void setIsNoAd(bool value) { _isNoAd = value; }
    bool hasInit() const { return _hasInit; }

    // Once per process: listeners, the saved no-ads right, the products.
    void Init();
    void InitControl();
    // A change is stored unless isInit, and announced on MsgType::NO_AD_UPDATE.
    void SetIsNoAd(bool value, bool isInit);
    void DevSetNoAd(bool avaiable) { SetIsNoAd(avaiable, true); }

    void OnIAPProcessComplete(std::any obj);
    void OnIAPPurchaseFail(std::any obj);
    // An active subscription grants the no-ads right; an expired one never takes it away.
    void OnSubscriptionInfoUpdate(std::any obj);

private:
    friend class foundation::SingletonBase<IAPCenter>;
    IAPCenter() = default;

    bool _isNoAd = false;
    bool _hasInit = false;
};

}  // namespace Store
