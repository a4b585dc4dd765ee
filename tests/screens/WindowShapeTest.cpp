// The portrait game in windows of any shape: the building's full width, the platform and the room below
// the top one stay in the frame, the HUD keeps to an upright phone's column inside the window, and the
// iron ball waiting for its release shows whole, clear of the coin counter and the level's label.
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
#include "game/platform/IronBall.h"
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
    // The level scene in a window of the shape, half a second after its start.
    bool StartLevelIn(const Shape& shape) {
        engine::Screen::SetSize(shape.width, shape.height);
        auto& stage = engine::gui::Stage::inst();
        stage.SetWidestAspect(720.0f / 1280.0f);
        stage.SetWindowSize(static_cast<float>(shape.width), static_cast<float>(shape.height));
        if (!engine::SceneManager::LoadSceneNow("Game")) return false;
        Tick(30);
        return true;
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
    ASSERT_TRUE(StartLevelIn(shape));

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

// A stage rectangle (y down) around the ball's sphere as the camera shows it: the projected corners of
// its bounding cube, a little larger than the drawn ball.
engine::Rect BallOnScreen() {
    const engine::Transform* ball = Game::IronBall::inst()->transform();
    const float r = 0.5f * ball->lossyScale().x;  // the sphere collider's radius, in world units
    const engine::Vector3 c = ball->position();
    const float h = static_cast<float>(engine::Screen::height());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            c + engine::Vector3{i & 1 ? r : -r, i & 2 ? r : -r, i & 4 ? r : -r});
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, h - p.y), y1 = std::max(y1, h - p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

engine::Rect GlobalBounds(const engine::gui::GObject& o) {
    const engine::Vector2 a = o.LocalToGlobal({0, 0}), b = o.LocalToGlobal(o.size());
    return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

// The ball waiting for its release is what the ball button lets go: it shows whole, over the platform,
// and no part of the HUD (the coin counter and the level's label above it among them) hides any of it.
TEST_P(WindowShapeTest, TheWaitingBallShowsClearOfTheHud) {
    const Shape shape = GetParam();
    ASSERT_TRUE(StartLevelIn(shape));
    ASSERT_TRUE(Game::IronBall::inst() && !Game::IronBall::inst()->IsReleased && engine::Camera::main());
    auto hud = ui::WindowManager::GetWindows<Game::GameMainWindow>(ui::WindowId::GAME_MAIN);
    ASSERT_EQ(hud.size(), 1u);
    const auto& panel = *hud[0]->uiPanel();

    const engine::Rect ball = BallOnScreen();
    const auto where = [&](const engine::Rect& r) {
        return "x " + std::to_string(r.x) + ".." + std::to_string(r.xMax()) + ", y " + std::to_string(r.y) +
               ".." + std::to_string(r.yMax());
    };
    EXPECT_TRUE(ball.x >= 0 && ball.y >= 0 && ball.xMax() <= static_cast<float>(shape.width) &&
                ball.yMax() <= static_cast<float>(shape.height))
        << "the ball spans " << where(ball);
    const float platformY =
        static_cast<float>(shape.height) -
        engine::Camera::main()->WorldToScreenPoint(Game::WorkPlatform::inst()->transform()->position()).y;
    EXPECT_LT(ball.yMax(), platformY) << "the ball hangs over the platform's deck";
    ASSERT_TRUE(panel.comCoinCount && panel.txtLevel && panel.comCoinCount->visible() &&
                panel.txtLevel->visible());
    for (const auto& part : panel.children()) {
        if (!part->visible()) continue;
        const engine::Rect r = GlobalBounds(*part);
        EXPECT_FALSE(ball.Overlaps(r))
            << part->name() << " at " << where(r) << " covers the ball at " << where(ball);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest,
                         ::testing::Values(Shape{"Portrait9x16", 540, 960}, Shape{"Landscape16x9", 960, 540},
                                           Shape{"Landscape4x3", 1024, 768},
                                           Shape{"Landscape21x9", 1260, 540}, Shape{"Tall9x19", 540, 1170},
                                           Shape{"Tall9x20", 1080, 2400}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
