/*
 * Answers whether the phone has a screen cut-out and how large it is, and can shrink and shift the
 * UI root to keep that strip free. The questions branch on the maker number, then go through the
 * platform bridge or return a fixed size. The adaptation keeps its size in static state, because
 * the stage's resize listener has to compute the layout again later without being given it.
 */
#include "startup/screen/ScreenAdaptUtil.h"

#include <cmath>

#include "engine/gui/GRoot.h"
#include "engine/gui/Stage.h"
#include "engine/platform/DeviceMaker.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/scene3d/Screen.h"

namespace app {

namespace {
// The support class's queries; a call that fails (the desktop has no cut-out, and no size queries at
// all) gives the failure answer.
bool QueryBool(const char* method) {
    return engine::PlatformBridge::inst().CallStatic<bool>(ScreenAdaptUtil::SUPPORT_CLASS, method, false);
}
int QueryInt(const char* method, int failure) {
    return engine::PlatformBridge::inst().CallStatic<int>(ScreenAdaptUtil::SUPPORT_CLASS, method, failure);
}
}  // namespace

int ScreenAdaptUtil::ManufacturerOf(const std::string& deviceModel) {
    return engine::DeviceMaker::Of(deviceModel);
}

int ScreenAdaptUtil::manufacturer() {
    return engine::DeviceMaker::Current();
}

bool ScreenAdaptUtil::HasCutoutInHuaWei() {
    return QueryBool("hasNotchInScreenAtHuawei");
}
bool ScreenAdaptUtil::HasCutoutInXiaomi() {
    return QueryBool("hasNotchInScreenAtXiaomi");
}
bool ScreenAdaptUtil::HasCutoutInOppo() {
    return QueryBool("hasNotchInScreenAtOppo");
}
bool ScreenAdaptUtil::HasCutoutInVivo() {
    return QueryBool("hasNotchInScreenAtVivo");
}
int ScreenAdaptUtil::CutoutSizeInHuaWei() {
    return QueryInt("getNotchSizeAtHuawei", 0);
}
int ScreenAdaptUtil::CutoutSizeInXiaomi() {
    // A failed query answers 89 here, not 0 as for maker 1.
    return QueryInt("getNotchSizeAtXiaomi", 89);
}

bool ScreenAdaptUtil::HasCutoutInScreen() {
    // Makers without a query of their own, such as 0 and 5, answer false.
    switch (manufacturer()) {
        case 1:
            return HasCutoutInHuaWei();
        case 2:
            return HasCutoutInXiaomi();
        case 3:
            return HasCutoutInOppo();
        case 4:
            return HasCutoutInVivo();
        default:
            return false;
    }
}

int ScreenAdaptUtil::CutoutSize() {
    // The size is looked up by maker alone and does not consult HasCutoutInScreen: maker 3 gives
    // 80 whatever that answers.
    switch (manufacturer()) {
        case 1:
            return CutoutSizeInHuaWei();
        case 2:
            return CutoutSizeInXiaomi();
        case 3:
            return CutoutSizeInOppo();
        case 4:
            return CutoutSizeInVivo();
        default:
            return 0;
    }
}

void ScreenAdaptUtil::AdaptCutoutScreen(int size) {
    // Set before the layout call, which reads it.
    _cutoutSize = size;
    OnScreenSizeChange();
    auto& stage = engine::gui::Stage::inst();
    // Zero means no listener yet. Removing the earlier one keeps a single listener however often
    // this is called.
    if (_resizeListener) stage.onStageResized.Remove(_resizeListener);
    _resizeListener = stage.onStageResized.Add([] { OnScreenSizeChange(); });
}

void ScreenAdaptUtil::OnScreenSizeChange() {
    auto& stage = engine::gui::Stage::inst();
    const float scale = stage.contentScaleFactor();
    // The scale is a divisor below, so a stage without a usable one leaves the root as it was.
    if (scale <= 0) return;
    engine::gui::GRoot& root = *stage.root();
    // The size is in root units, the position in screen pixels. With a 2400 x 1080 screen, a
    // cut-out of 80 and a scale of 2, the root becomes 1160 x 540 at x = 80, and 80 + 1160 * 2
    // reaches the right edge at 2400.
    root.SetSize(
        std::trunc((static_cast<float>(engine::Screen::width()) - static_cast<float>(_cutoutSize)) / scale),
        std::trunc(static_cast<float>(engine::Screen::height()) / scale));
    root.SetX(static_cast<float>(_cutoutSize));
    if (root.scaleX() != scale || root.scaleY() != scale) root.SetScale(scale, scale);
}

}  // namespace app
