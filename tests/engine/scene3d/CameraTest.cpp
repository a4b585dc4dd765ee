/*
 * Checks a camera's conversions between world, viewport and screen, the choice of the main camera,
 * and the global screen size the camera maps onto. Screen points have their origin at the bottom
 * left and carry the depth ahead of the camera in z. Cameras and screen size are global state, so
 * the fixture resets the screen before a test and shuts the runtime down after it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

using namespace engine;

namespace {

class CameraWorld : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Runtime::inst().Shutdown(); }

    // The default tag makes the camera a candidate for Camera::main().
    Camera* MakeCamera(Vector3 at, Vector3 euler, const char* tag = "MainCamera") {
        GameObject* g = GameObject::Create("Camera");
        g->setTag(tag);
        g->transform()->SetPositionAndRotation(at, Quaternion::Euler(euler));
        return g->AddComponent<Camera>();
    }
};

struct Placement {
    Vector3 at, euler, point;
};

class ScreenRoundTrip : public CameraWorld, public ::testing::WithParamInterface<Placement> {};

TEST_P(ScreenRoundTrip, WorldToScreenAndBackGivesThePoint) {
    Camera* cam = MakeCamera(GetParam().at, GetParam().euler);
    Vector3 screen = cam->WorldToScreenPoint(GetParam().point);
    // A placement must put its point in front of the camera, where the depth is positive.
    EXPECT_GT(screen.z, 0.0f);
    EXPECT_LT(Vector3::Distance(cam->ScreenToWorldPoint(screen), GetParam().point), 1e-3f) << screen;
    Vector3 viewport = cam->WorldToViewportPoint(GetParam().point);
    EXPECT_LT(Vector3::Distance(cam->ViewportToWorldPoint(viewport), GetParam().point), 1e-3f);
    // The ray through the screen point passes through the world point.
    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 toPoint = GetParam().point - ray.origin;
    // A dot product of 0.99999 allows an angle of about a quarter of a degree.
    EXPECT_GT(Vector3::Dot(toPoint.normalized(), ray.direction), 0.99999f);
}

// The placements cover a plain view, a camera pitched down, one turned and pitched up, and one
// rolled by 30°.
INSTANTIATE_TEST_SUITE_P(Cameras, ScreenRoundTrip,
                         ::testing::Values(Placement{{0, 0, 0}, {0, 0, 0}, {1, 2, 10}},
                                           Placement{{0, 20, -30}, {20, 0, 0}, {-4, 5, 3}},
                                           Placement{{5, 1, 5}, {-10, 225, 0}, {0, 2, 0}},
                                           Placement{{0, 0, 0}, {0, 0, 30}, {3, -1, 8}}));

TEST_F(CameraWorld, MapsTheViewOntoThePixelsOfTheScreen) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->setFieldOfView(90.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
    // A point straight ahead lands on the centre of the 540×960 screen, and z is its distance of
    // 5.
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 5}), Vector3(270, 480, 5));
    // With 90° vertically, a point as high as it is far lies on the top edge.
    Vector3 top = cam->WorldToScreenPoint({0, 4, 4});
    EXPECT_NEAR(top.y, 960.0f, 1e-3f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind
    // The camera is not touched here: the same point must follow the new screen size to (540,
    // 960).
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 5}), Vector3(540, 960, 5));
    Ray centre = cam->ScreenPointToRay({540, 960, 0});
    EXPECT_EQ(centre.direction, Vector3::forward());
    // Rays start on the near plane, not at the camera's position.
    EXPECT_EQ(centre.origin, Vector3(0, 0, cam->nearClipPlane()));
}

TEST_F(CameraWorld, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* untagged = MakeCamera({}, {}, "Untagged");
    Camera* off = MakeCamera({}, {});
    Camera* inactive = MakeCamera({}, {});
    Camera* main = MakeCamera({}, {});
    off->setEnabled(false);
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), main);
    // Disabled cameras and those on inactive objects are left out, which leaves the untagged one
    // and main.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras().front(), untagged);
    // Only the untagged camera is still enabled, and it does not stand in as the main one.
    main->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    off->setEnabled(true);
    EXPECT_EQ(Camera::main(), off);
}

TEST(Screen, KeepsASizeOfAtLeastOnePixelAndASafeAreaOfTheWholeScreenByDefault) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    // Zero and negative sizes both become 1, so dividing width by height stays defined.
    Screen::SetSize(0, -3);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetSize(720, 1280);
    EXPECT_TRUE(Screen::safeArea() == Rect(0, 0, 720, 1280));
    Screen::SetSafeArea(Rect(0, 0, 720, 1200));
    EXPECT_TRUE(Screen::safeArea() == Rect(0, 0, 720, 1200));
    // This test runs without the fixture, so it puts the global screen back itself.
    Screen::Reset();
}

}  // namespace
