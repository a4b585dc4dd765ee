/*
 * Checks conversions between pixels, density-independent units, UI coordinates and world points,
 * and the turning of stick input into a ground direction seen from a camera. The inputs that
 * matter are process-wide: screen size and dpi, the stage, and whichever camera is tagged as main.
 * Each case sets what it needs, and the fixture puts that state back around it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gui/Stage.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "ui/framework/UnitCvtUtil.h"

namespace ui::test {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class UnitCvtUtilTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::Reset(); }
    void TearDown() override {
        engine::Runtime::inst().Shutdown();
        engine::Screen::Reset();
        engine::gui::Stage::Reset();
    }
    // With the default tag the camera can be found as the main one; any other tag leaves it
    // reachable only through the returned pointer. It sits at the origin, so the angles, in
    // degrees, alone decide what it sees.
    engine::Camera* MakeCamera(Vector3 euler, const char* tag = "MainCamera") {
        engine::GameObject* g = engine::GameObject::Create("Camera");
        g->setTag(tag);
        g->transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::Euler(euler));
        return g->AddComponent<engine::Camera>();
    }
};

TEST_F(UnitCvtUtilTest, PixelsToDensityIndependentUnits) {
    // 320 dpi gives a factor of 320 / 160 = 2, so 101 pixels are 50.5 units: Pix2DP cuts that to
    // 50, Size2DP rounds it to 51. At 480 dpi the factor is 3 and 299 becomes 99.
    engine::Screen::SetDpi(320);
    EXPECT_EQ(UnitCvtUtil::Pix2DP(100), 50);
    EXPECT_EQ(UnitCvtUtil::Pix2DP(101), 50);                      // truncated
    EXPECT_EQ(UnitCvtUtil::Size2DP({101, 98}), Vector2(51, 49));  // rounded half up
    engine::Screen::SetDpi(480);
    EXPECT_EQ(UnitCvtUtil::Pix2DP(299), 99);

    engine::gui::Stage::inst().SetWindowSize(360, 640);
    EXPECT_EQ(UnitCvtUtil::UISize2ActualPix({100, 40}), Vector2(50, 20));
    engine::Screen::SetSize(540, 960);
    // The native side counts y from the top: 960 - 900 = 60, with x unchanged.
    EXPECT_EQ(UnitCvtUtil::ScreenPos2Native({10, 900}), Vector2(10, 60));
}

TEST_F(UnitCvtUtilTest, WorldPointsThroughTheMainCamera) {
    EXPECT_EQ(UnitCvtUtil::WorldPos2UIGlobal({0, 0, 10}), Vector2::zero());  // no camera
    MakeCamera({0, 0, 0});
    const Vector2 ahead = UnitCvtUtil::WorldPos2UIGlobal({0, 0, 10});
    EXPECT_NEAR(ahead.x, 270, 1e-2f);
    EXPECT_NEAR(ahead.y, 480, 1e-2f);
    const Vector2 above = UnitCvtUtil::WorldPos2UIGlobal({0, 2, 10});
    EXPECT_LT(above.y, 480);  // higher in the world is further up the UI (smaller y)
}

struct DirectionCase {
    Vector3 cameraEuler;
    float horizontal, vertical;
    Vector3 expected;
};

// The result has length 1 whenever there is a direction: at 45 degrees of tilt the forward
// vector's ground part is only about 0.707 long and is stretched back to 1. No input, or a view
// straight down, gives zero.
TEST_F(UnitCvtUtilTest, StickDirectionsFollowTheCameraOnTheGround) {
    const DirectionCase cases[] = {
        {{0, 0, 0}, 0, 1, {0, 0, 1}},
        {{0, 90, 0}, 0, 1, {1, 0, 0}},   // turned right: forward is +x
        {{0, 90, 0}, 1, 0, {0, 0, -1}},  // and right is −z
        {{45, 0, 0}, 0, 1, {0, 0, 1}},   // looking down: the tilt is dropped
        {{0, 0, 0}, 1, 1, {0.70710678f, 0, 0.70710678f}},
        {{0, 0, 0}, 0, 0, {0, 0, 0}},
        {{90, 0, 0}, 0, 1, {0, 0, 0}},  // straight down: no ground direction
    };
    for (const DirectionCase& c : cases) {
        // Cameras from earlier rows still exist, so each is left untagged and passed in
        // explicitly.
        engine::Camera* cam = MakeCamera(c.cameraEuler, "Untagged");
        const Vector3 d = UnitCvtUtil::CamRelativeDirection(c.horizontal, c.vertical, cam);
        EXPECT_LT(Vector3::Distance(d, c.expected), 1e-4f) << c.cameraEuler << " " << d;
    }
    // Without a camera argument the main camera is used, and this is the first one in the case to
    // carry the tag.
    MakeCamera({0, 90, 0});
    EXPECT_LT(Vector3::Distance(UnitCvtUtil::CamRelativeDirection(0, 1), {1, 0, 0}), 1e-4f);
}

}  // namespace
}  // namespace ui::test
