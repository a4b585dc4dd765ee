#pragma once
// Screen cut-out (notch) questions, per phone maker, and a UI-root adaptation that leaves a cut-out
// strip free at the left. The makers' queries go to the device's support class through the platform
// bridge; the desktop has no cut-out. The start-up never calls the adaptation.
#include <string>

namespace app {

class ScreenAdaptUtil {
public:
    static constexpr const char* SUPPORT_CLASS = "cn.zefnook.ScreenAdaptUtil";

    // 0 unknown, 1 Huawei, 2 Xiaomi, 3 Oppo, 4 Vivo, 5 Samsung.
    static int manufacturer();
    static int ManufacturerOf(const std::string& deviceModel);
    static bool HasCutoutInScreen();
    static int CutoutSize();
    static bool HasCutoutInHuaWei();
    static int CutoutSizeInHuaWei();
    static bool HasCutoutInVivo();
    static int CutoutSizeInVivo() { return 32; }
    static bool HasCutoutInOppo();
    static int CutoutSizeInOppo() { return 80; }
    static bool HasCutoutInXiaomi();
    static int CutoutSizeInXiaomi();
    static bool IsPad() { return false; }
    static bool IsAS() { return false; }
    static constexpr int StandDpi = 160;

    static void AdaptCutoutScreen(int size);
    static void OnScreenSizeChange();

private:
    static inline int _cutoutSize = 0;
    static inline int _resizeListener = 0;
};

}  // namespace app
