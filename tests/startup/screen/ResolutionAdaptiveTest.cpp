#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "startup/screen/ResolutionAdaptive.h"

using app::ResolutionAdaptive;
using engine::GameObject;
using engine::Vector3;

namespace {
// The game camera's set-up: 60° vertical, laid out for 9:16 (horizontal 33.75° by the linear
// estimate), 40 units of building width, the target 20 units below the camera.
constexpr float kFov = 60.0f;
constexpr float kDesignFovH = 33.75f;
constexpr float kWidth = 40.0f;

class ResolutionAdaptiveTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Runtime::inst().Shutdown();
        engine::Screen::Reset();
    }
    static GameObject* Camera(int w, int h) {
        engine::Screen::SetSize(w, h);
        auto* target = GameObject::Create("target");
        target->transform()->setPosition({0, 80, 0});
        auto* cam = GameObject::Create("camera");
        cam->SetActive(false);
        cam->transform()->setPosition({0, 100, -66});
        cam->AddComponent<engine::Camera>()->setFieldOfView(kFov);
        auto* r = cam->AddComponent<ResolutionAdaptive>();
        r->_defaultFOV_h = kDesignFovH;
        r->_targetWidth = kWidth;
        r->_targetTransform = engine::Ref<engine::Transform>(target->transform());
        cam->SetActive(true);
        return cam;
    }
    static Vector3 AdaptedPosition(int w, int h) { return Camera(w, h)->transform()->position(); }
    static float Cot(float deg) { return 1.0f / std::tan(deg * engine::Mathf::Deg2Rad); }
};
}  // namespace

TEST_F(ResolutionAdaptiveTest, KeepsTheTargetWidthOnNarrowerScreens) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1080, 1920}, Case{1080, 2340}, Case{720, 2160}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Vector3 p = AdaptedPosition(c.w, c.h);
        const float fovH = static_cast<float>(c.w) / static_cast<float>(c.h) * kFov;
        const float b = Cot(kDesignFovH / 2), cc = Cot(fovH / 2);
        // Along z by half × (b − c); along y so that the target keeps its place on screen.
        EXPECT_NEAR(p.z, -66 + kWidth / 2 * (b - cc), 1e-3f);
        EXPECT_NEAR(p.y, 100 - (-20 * cc / b + 20), 1e-3f);
        // The building (at z = 0, 66 units ahead at the design's aspect) still spans the screen's width.
        EXPECT_NEAR(2 * -p.z * std::tan(fovH / 2 * engine::Mathf::Deg2Rad), kWidth, 0.1f);
    }
}

TEST_F(ResolutionAdaptiveTest, DesignAndWiderAspectsLeaveTheCameraAndNarrowerMovesItBack) {
    const Vector3 design = AdaptedPosition(1080, 1920);
    EXPECT_NEAR(design.z, -66, 1e-3f);
    EXPECT_NEAR(design.y, 100, 1e-3f);
    engine::Runtime::inst().Shutdown();
    const Vector3 tall = AdaptedPosition(1080, 2340);
    EXPECT_LT(tall.z, -66);  // 9:19.5 is narrower: further back
    EXPECT_GT(tall.y, 100);  // and higher, as the target sits below it
    engine::Runtime::inst().Shutdown();
    // Wider screens, up to landscapes whose linear estimate passes 180°, show the design's height of the
    // scene and more of it at the sides.
    for (auto [w, h] :
         {std::pair{1536, 2048}, std::pair{1920, 1080}, std::pair{2520, 1080}, std::pair{4000, 500}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        engine::Runtime::inst().Shutdown();
        const Vector3 wide = AdaptedPosition(w, h);
        EXPECT_NEAR(wide.z, -66, 1e-3f);
        EXPECT_NEAR(wide.y, 100, 1e-3f);
    }
}

TEST_F(ResolutionAdaptiveTest, AResizedWindowAdaptsAgainFromTheScenePlace) {
    GameObject* cam = Camera(1080, 2340);
    engine::Screen::SetSize(1080, 1920);
    engine::Runtime::inst().Tick(1.0f / 60, 1.0f / 60);
    EXPECT_NEAR(cam->transform()->position().z, -66, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().y, 100, 1e-3f);
}
