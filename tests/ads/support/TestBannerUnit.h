#pragma once
// A banner of the test ad network. As network banners do, it goes on screen as soon as it has loaded
// and counts as available while it is up; ShowBanner/HideBanner toggle its visibility.
#include "ads/IBanner.h"
#include "ads/support/TestAdUnit.h"

namespace testing_support {

class TestBannerUnit : public TestAdUnit, public Ad::IBanner {
public:
    bool IsUnitAvaiable() const override { return showing(); }
    void DisposeRawUnit() override;

    void CloseOnShow() override;
    void ShowBanner() override { visible = true; }
    void HideBanner() override { visible = false; }
    void ShowCollapsibleBanner() override { collapsible = true; }
    void HideCollapsibleBanner() override { collapsible = false; }

    // A banner that has loaded goes up at once.
    void Tick() override;

    bool visible = false;
    bool collapsible = false;
};

}  // namespace testing_support
