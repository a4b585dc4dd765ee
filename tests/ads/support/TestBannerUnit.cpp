/*
 * Puts a banner on screen in the same Tick that finds it loaded, and clears its visibility before
 * a close or disposal is passed on.
 */
#include "ads/support/TestBannerUnit.h"

namespace testing_support {

void TestBannerUnit::DisposeRawUnit() {
    visible = false;
    TestAdUnit::DisposeRawUnit();
}

void TestBannerUnit::CloseOnShow() {
    visible = false;
    OnClose(false);
}

void TestBannerUnit::Tick() {
    TestAdUnit::Tick();
    if (curState() != Ad::AD_UNIT_STATE::LOADED) return;
    Show();
    visible = true;
    Impress();
}

}  // namespace testing_support
