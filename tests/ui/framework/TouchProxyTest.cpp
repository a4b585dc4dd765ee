#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/UiTestSupport.h"
#include "ui/framework/AgileClickProxy.h"
#include "ui/framework/DragProxy.h"

namespace ui::test {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::gui::GComponent;
using engine::gui::GGraph;
using engine::gui::GRoot;

class TouchProxyTest : public engine::gui::test::UiTest {
protected:
    std::shared_ptr<GGraph> Box(Rect r) {
        auto g = std::make_shared<GGraph>();
        g->DrawRect(r.width, r.height, 0, engine::Color::clear(), engine::Color::white());
        g->SetXY(r.x, r.y);
        GRoot::inst().AddChild(g);
        return g;
    }
};

struct TapCase {
    const char* what;
    int heldFrames;  // of 1/60 s
    Vector2 moved;
    bool clicks;
};

TEST_F(TouchProxyTest, AgileClickToleratesSmallMovesWithinTheTapTime) {
    const TapCase cases[] = {
        {"a quick still tap", 1, {0, 0}, true},
        {"0.25 s, 19 pixels on each axis", 15, {19, -19}, true},
        {"lifted just outside the target", 3, {-15, 0}, true},
        {"held 0.31 s", 19, {0, 0}, false},
        {"moved 20 pixels on x", 3, {20, 0}, false},
        {"moved 20 pixels on y", 3, {0, -20}, false},
    };
    auto box = Box({100, 100, 50, 50});
    std::optional<Vector2> clicked;
    AgileClickProxy proxy(*box, [&](Vector2 local) { clicked = local; });
    for (const TapCase& c : cases) {
        clicked.reset();
        const Vector2 down{105, 120};
        stage().TouchBegin(0, down);
        Frames(c.heldFrames);
        stage().TouchMove(0, down + c.moved * 0.5f);
        stage().TouchEnd(0, down + c.moved);
        ASSERT_EQ(clicked.has_value(), c.clicks) << c.what;
        if (c.clicks) {
            EXPECT_EQ(*clicked, Vector2(5, 20) + c.moved) << c.what;  // in the box's units
        }
    }
    proxy.Dispose();
    stage().TouchBegin(0, {110, 110});
    stage().TouchEnd(0, {110, 110});
    EXPECT_FALSE(clicked.has_value());
}

// Drags by dx in moves of at most 10 pixels, as a finger does.
void Drag(engine::gui::Stage& stage, Vector2 from, float dx) {
    stage.TouchBegin(0, from);
    Vector2 p = from;
    for (float left = dx; std::fabs(left) > 0;) {
        const float step = std::clamp(left, -10.0f, 10.0f);
        p.x += step;
        left -= step;
        stage.TouchMove(0, p);
    }
    stage.TouchEnd(0, p);
}

TEST_F(TouchProxyTest, DraggedTargetKeepsCoveringItsFrame) {
    auto wide = Box({0, 300, 1000, 100});
    std::vector<Vector2> reported;
    DragProxy proxy(*wide, [&](Vector2 p) { reported.push_back(p); });
    proxy.UpdateDragBorder({0, 300, 600, 100});

    Drag(stage(), {50, 350}, 80);  // to the right: already at the frame's left edge
    EXPECT_EQ(wide->x(), 0);
    Drag(stage(), {300, 350}, -300);
    EXPECT_EQ(wide->x(), -300);
    EXPECT_EQ(reported.back(), Vector2(-300, 300));
    Drag(stage(), {300, 350}, -250);  // stops where its right edge meets the frame's
    EXPECT_EQ(wide->x(), -400);
    EXPECT_FALSE(proxy.isDragging());

    // Scaled 2× about its centre: the drawn left edge is 250 left of x, so x may go up to 250.
    wide->SetSize(500, 100);
    wide->SetPivot(0.5f, 0.5f);
    wide->SetScale(2, 1);
    wide->SetX(100);
    Drag(stage(), {300, 350}, 400);
    EXPECT_EQ(wide->x(), 250);
    Drag(stage(), {300, 350}, -400);  // right edge x − 250 + 1000 stays at 600
    EXPECT_EQ(wide->x(), -150);
}

TEST_F(TouchProxyTest, DragFollowsOneFingerOnlyAndASmallTargetStaysInside) {
    auto small = Box({100, 100, 100, 100});
    DragProxy proxy(*small, nullptr);
    Drag(stage(), {150, 150}, 40);  // unbounded
    EXPECT_EQ(small->x(), 140);

    proxy.UpdateDragBorder({0, 0, 600, 600});
    Drag(stage(), {150, 150}, 900);
    EXPECT_EQ(small->x(), 500);

    stage().TouchBegin(1, {10, 10});  // a second finger elsewhere: no drag
    Drag(stage(), {550, 150}, -100);
    EXPECT_EQ(small->x(), 500);
    stage().TouchEnd(1, {10, 10});

    small->SetTouchable(false);
    Drag(stage(), {550, 150}, -100);
    EXPECT_EQ(small->x(), 500);
}

TEST_F(TouchProxyTest, DragFollowsTheFingerWhenTheWindowIsScaled) {
    stage().SetWindowSize(360, 640);  // half the design size: one window pixel is two UI units
    auto box = Box({100, 100, 100, 100});
    DragProxy proxy(*box, nullptr);
    Drag(stage(), {75, 75}, 20);
    EXPECT_EQ(box->x(), 140);
}

}  // namespace
}  // namespace ui::test
