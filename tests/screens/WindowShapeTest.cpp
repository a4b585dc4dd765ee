// The portrait game in windows of any shape: the building's full width, the platform and the room below
// the top one stay in the frame, and the HUD keeps to an upright phone's column inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "ScreensWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/platform/WorkPlatform.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMainWindow.h"
#include "ui/framework/WindowManager.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class WindowShapeTest : public ScreensWorld, public ::testing::WithParamInterface<Shape> {
protected:
    void TearDown() override {
        ScreensWorld::TearDown();
        engine::Screen::Reset();
    }
    static void ExpectOnScreen(engine::Vector3 world, const char* what) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        EXPECT_GT(p.z, 0) << what;
        EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h)
            << what << " at (" << world.x << ", " << world.y << ", " << world.z << ") shows at (" << p.x
            << ", " << p.y << ") in " << w << "x" << h;
    }
    static void ExpectBoxOnScreen(const engine::Bounds& b, const char* what) {
        const engine::Vector3 lo = b.min(), hi = b.max();
        for (int i = 0; i < 8; ++i)
            ExpectOnScreen({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}, what);
    }
};

TEST_P(WindowShapeTest, TheBuildingThePlatformAndTheHudStayWhole) {
    const Shape shape = GetParam();
    engine::Screen::SetSize(shape.width, shape.height);
    auto& stage = engine::gui::Stage::inst();
    stage.SetWidestAspect(720.0f / 1280.0f);
    stage.SetWindowSize(static_cast<float>(shape.width), static_cast<float>(shape.height));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
    Tick(30);

    auto* building = Game::Building::inst();
    auto* platform = Game::WorkPlatform::inst();
    ASSERT_TRUE(building && platform && engine::Camera::main());
    ASSERT_GE(building->rooms().size(), 2u);
    // The rooms are kept from the bottom up: the top room and the one below it.
    const auto& rooms = building->rooms();
    ExpectBoxOnScreen(rooms[rooms.size() - 1]->GetBounds(), "the top room");
    ExpectBoxOnScreen(rooms[rooms.size() - 2]->GetBounds(), "the room below the top one");
    const engine::Vector3 c = platform->transform()->position(), e = platform->platfromSize;
    ExpectBoxOnScreen(engine::Bounds(c, e * 2.0f), "the platform");

    // Every part of the HUD lies in the centred column, which lies in the window.
    const float column =
        std::min(static_cast<float>(shape.width), static_cast<float>(shape.height) * 720.0f / 1280.0f);
    const float left = (static_cast<float>(shape.width) - column) / 2, right = left + column;
    auto hud = ui::WindowManager::GetWindows<Game::GameMainWindow>(ui::WindowId::GAME_MAIN);
    ASSERT_EQ(hud.size(), 1u);
    const auto& panel = hud[0]->uiPanel();
    ASSERT_TRUE(panel);
    for (const auto& child : panel->children()) {
        if (!child->visible()) continue;
        const engine::Vector2 a = child->LocalToGlobal({0, 0});
        const engine::Vector2 b = child->LocalToGlobal(child->size());
        EXPECT_TRUE(a.x >= left - 1 && b.x <= right + 1 && a.y >= -1 &&
                    b.y <= static_cast<float>(shape.height) + 1)
            << child->name() << " spans x " << a.x << ".." << b.x << ", y " << a.y << ".." << b.y
            << " outside the column " << left << ".." << right;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest,
                         ::testing::Values(Shape{"Portrait9x16", 540, 960}, Shape{"Landscape16x9", 960, 540},
                                           Shape{"Landscape4x3", 1024, 768},
                                           Shape{"Landscape21x9", 1260, 540}, Shape{"Tall9x19", 540, 1170}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
