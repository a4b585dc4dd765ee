/*
 * Keeps the GUI root clear of a screen cutout and answers which maker's cutout queries apply. A
 * maker id taken from the device model selects the query; here the model is fixed, so the id is 0
 * and the answers are no cutout and size 0. AdaptCutoutScreen stores the width to leave free, lays
 * the root out at once and does so again on each stage resize.
 */
#include "app/screen/ScreenAdaptUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/gui/GRoot.h"
#include "engine/gui/Stage.h"
#include "engine/scene3d/Screen.h"

namespace app {

namespace {
// The desktop reports no device model.
constexpr const char* kDeviceModel = "n/a";

// The support class's queries; the desktop has none of them, so each gives its failure answer.
bool QueryBool(const char* /*method*/) { return false; }
// Returns the caller's `failure` value, so each size query chooses its own fallback: 0 in one, 89
// in another.
int QueryInt(const char* /*method*/, int failure) { return failure; }
}  // namespace

// Finds a maker's name anywhere in the model, whatever its case: "Huawei X" gives 1. No match
// gives 0, which the switches below treat as having no cutout.
int ScreenAdaptUtil::ManufacturerOf(const std::string& deviceModel) {
    if (deviceModel == "n/a") return 0;
    std::string upper = deviceModel;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    static const std::pair<const char*, int> kMakers[] = {
        {"SAMSUNG", 5}, {"HUAWEI", 1}, {"VIVO", 4}, {"OPPO", 3}, {"XIAOMI", 2}};
    for (const auto& [name, id] : kMakers)
        if (upper.find(name) != std::string::npos) return id;
    return 0;
}

int ScreenAdaptUtil::manufacturer() { return ManufacturerOf(kDeviceModel); }

bool ScreenAdaptUtil::HasCutoutInHuaWei() { return QueryBool("hasNotchInScreenAtHuawei"); }
bool ScreenAdaptUtil::HasCutoutInXiaomi() { return QueryBool("hasNotchInScreenAtXiaomi"); }
bool ScreenAdaptUtil::HasCutoutInOppo() { return QueryBool("hasNotchInScreenAtOppo"); }
bool ScreenAdaptUtil::HasCutoutInVivo() { return QueryBool("hasNotchInScreenAtVivo"); }
int ScreenAdaptUtil::CutoutSizeInHuaWei() { return QueryInt("getNotchSizeAtHuawei", 0); }
int ScreenAdaptUtil::CutoutSizeInXiaomi() { return QueryInt("getNotchSizeAtXiaomi", 89); }

bool ScreenAdaptUtil::HasCutoutInScreen() {
    switch (manufacturer()) {
        case 1: return HasCutoutInHuaWei();
        case 2: return HasCutoutInXiaomi();
        case 3: return HasCutoutInOppo();
        case 4: return HasCutoutInVivo();
        default: return false;
    }
}

int ScreenAdaptUtil::CutoutSize() {
    switch (manufacturer()) {
        case 1: return CutoutSizeInHuaWei();
        case 2: return CutoutSizeInXiaomi();
        case 3: return CutoutSizeInOppo();
        case 4: return CutoutSizeInVivo();
        default: return 0;
    }
}

// May be called again with another size: the previous listener is removed first, so one resize
// still causes one layout.
void ScreenAdaptUtil::AdaptCutoutScreen(int size) {
    _cutoutSize = size;
    OnScreenSizeChange();
    auto& stage = engine::gui::Stage::inst();
    if (_resizeListener) stage.onStageResized.Remove(_resizeListener);
    _resizeListener = stage.onStageResized.Add([] { OnScreenSizeChange(); });
}

void ScreenAdaptUtil::OnScreenSizeChange() {
    auto& stage = engine::gui::Stage::inst();
    const float scale = stage.contentScaleFactor();
    // A scale of 0 or less would break the divisions below, so the layout is left as it was.
    if (scale <= 0) return;
    engine::gui::GRoot& root = *stage.root();
    // Pixels become root units, with the cutout taken off the width first: 1080 pixels, a cutout
    // of 80 and a scale of 2 give a width of 500.
    root.SetSize(std::trunc((static_cast<float>(engine::Screen::width()) - static_cast<float>(_cutoutSize)) / scale),
                 std::trunc(static_cast<float>(engine::Screen::height()) / scale));
    root.SetX(static_cast<float>(_cutoutSize));
    if (root.scaleX() != scale || root.scaleY() != scale) root.SetScale(scale, scale);
}

}  // namespace app
