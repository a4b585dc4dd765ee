/*
 * Answers cut-out questions in two independent ways: through one default platform query, or
 * through a query chosen by the device's manufacturer. Both go through the bridge helpers Query
 * and Size, and nothing is cached, so each bridge-backed answer costs a new call.
 */
#include "sdk/inner/ThirdScreenAdaptUtil.h"

#include "engine/platform/DeviceMaker.h"
#include "engine/platform/PlatformBridge.h"
#include "sdk/inner/CommonManager.h"

namespace ThirdInnerSdk {
namespace {

constexpr const char* kScreen = "cn.zefnook.ScreenAdaptUtil";

// A failed call reads as no cut-out.
bool Query(const char* method) {
    return engine::PlatformBridge::inst().CallStatic<bool>(kScreen, method, false);
}
int Size(const char* method, int fallback) {
    return engine::PlatformBridge::inst().CallStatic<int>(kScreen, method, fallback);
}

}  // namespace

bool ThirdScreenAdaptUtil::HasCutoutInScreen() {
    return Query("hasNotchInScreenAtDefault");
}

int ThirdScreenAdaptUtil::CutoutSize() {
    return HasCutoutInScreen() ? CommonManager::BANGS_HEIGHT : 0;
}

int ThirdScreenAdaptUtil::ManufacturerOf(const std::string& deviceModel) {
    return engine::DeviceMaker::Of(deviceModel);
}

int ThirdScreenAdaptUtil::manufacturer() {
    return engine::DeviceMaker::Current();
}

bool ThirdScreenAdaptUtil::HasCutoutOfManufacturer() {
    // The case numbers are the codes listed at manufacturer() and must change together with them;
    // Samsung (5) falls to the default.
    switch (manufacturer()) {
        case 1:
            return Query("hasNotchInScreenAtHuawei");
        case 4:
            return Query("hasNotchInScreenAtVivo");
        case 3:
            return Query("hasNotchInScreenAtOppo");
        case 2:
            return Query("hasNotchInScreenAtXiaomi");
        default:
            return false;
    }
}

int ThirdScreenAdaptUtil::CutoutSizeOfManufacturer() {
    // The size is given without asking whether a cut-out exists, so code 4 yields 32 even where
    // HasCutoutOfManufacturer() answers false.
    switch (manufacturer()) {
        case 1:
            return Size("getNotchSizeAtHuawei", 0);
        case 4:
            return 32;
        case 3:
            return 80;
        case 2:
            return Size("getNotchSizeAtXiaomi", 89);
        default:
            return 0;
    }
}

}  // namespace ThirdInnerSdk
