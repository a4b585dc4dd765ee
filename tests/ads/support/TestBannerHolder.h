#pragma once
// Stands in for the banner placeholder of the preload package: its show and hide steps as the screen
// performs them, with the reserved height (70 shown, 0 hidden).
#include "ads/ADTrader.h"
#include "ads/AdAgent.h"
#include "ads/AdLabor.h"

namespace testing_support {

class TestBannerHolder {
public:
    static constexpr float SHOWN_HEIGHT = 70;

    TestBannerHolder() {
        Ad::AdLabor::calleeHolderShow =
            Ad::ADExternalHandleDef::calleeVoid2Void(this, &TestBannerHolder::ShowBanner);
        Ad::AdLabor::calleeHolderHide =
            Ad::ADExternalHandleDef::calleeVoid2Void(this, &TestBannerHolder::HideBanner);
    }
    ~TestBannerHolder() {
        Ad::AdLabor::calleeHolderShow.Clear();
        Ad::AdLabor::calleeHolderHide.Clear();
    }

    void ShowBanner() {
        Ad::ADTrader::BannerShowStep();
        if (!_isShowUp) {
            _isShowUp = true;
            height = SHOWN_HEIGHT;
        }
    }
    void HideBanner() {
        if (Ad::AdAgent* agent = Ad::AdAgent::inst()) agent->CloseAllBanner();
        if (_isShowUp) {
            _isShowUp = false;
            height = 0;
        }
    }

    float height = 0;

private:
    bool _isShowUp = false;
};

}  // namespace testing_support
