/*
 * Checks how a maker number is taken from a device's model text, what the cutout queries answer on
 * a desktop, and how the GUI root is laid out beside a cutout strip. The layout test resizes the
 * window after adapting, so it also covers the strip being applied again without a second
 * AdaptCutoutScreen call.
 */
#include <gtest/gtest.h>

#include "engine/gui/GRoot.h"
#include "engine/gui/Stage.h"
#include "engine/scene3d/Screen.h"
#include "startup/screen/ScreenAdaptUtil.h"

using app::ScreenAdaptUtil;

TEST(ScreenAdaptUtilTest, ManufacturerByModelText) {
    struct Case {
        const char* model;
        int maker;
    };
    // A text that matches no maker gives 0. The second case names two makers and still gets a
    // single number, 5.
    for (Case c : {Case{"n/a", 0}, Case{"samsung SM-G991B huawei", 5}, Case{"HUAWEI P30", 1},
                   Case{"vivo X60", 4}, Case{"OPPO Reno", 3}, Case{"Xiaomi Mi 11", 2}, Case{"Pixel 7", 0}}) {
        EXPECT_EQ(ScreenAdaptUtil::ManufacturerOf(c.model), c.maker) << c.model;
    }
}

TEST(ScreenAdaptUtilTest, TheDesktopHasNoCutout) {
    EXPECT_EQ(ScreenAdaptUtil::manufacturer(), 0);
    EXPECT_FALSE(ScreenAdaptUtil::HasCutoutInScreen());
    EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), 0);
    // Failed queries: false, 0 for Huawei's size, 89 for Xiaomi's.
    EXPECT_FALSE(ScreenAdaptUtil::HasCutoutInHuaWei());
    EXPECT_EQ(ScreenAdaptUtil::CutoutSizeInHuaWei(), 0);
    EXPECT_EQ(ScreenAdaptUtil::CutoutSizeInXiaomi(), 89);
}

TEST(ScreenAdaptUtilTest, CutoutStripStaysFreeAcrossResizes) {
    engine::gui::Stage::Reset();
    engine::Screen::SetSize(720, 1280);
    // Screen and Stage hold the size separately, so the test sets both, here and at the resize.
    engine::gui::Stage::inst().SetWindowSize(720, 1280);
    ScreenAdaptUtil::AdaptCutoutScreen(40);
    auto& root = *engine::gui::Stage::inst().root();
    EXPECT_FLOAT_EQ(root.x(), 40);
    // At 720 × 1280 the scale is 1, so the strip of 40 leaves 720 − 40 = 680 units.
    EXPECT_FLOAT_EQ(root.width(), 680);
    engine::Screen::SetSize(1440, 2560);
    engine::gui::Stage::inst().SetWindowSize(1440, 2560);
    // The strip stays 40 pixels and does not grow with the scale of 2; height has no strip, so it
    // is 2560 / 2 = 1280.
    EXPECT_FLOAT_EQ(root.width(), 700);  // (1440 − 40) / 2
    EXPECT_FLOAT_EQ(root.height(), 1280);
    EXPECT_FLOAT_EQ(root.scaleX(), 2);
    engine::Screen::Reset();
}
