/*
 * Drives two touch helpers over a scrolling list with simulated fingers and stepped frames, and
 * checks where the list comes to rest. ScrollInertiaProxy turns the pane's own inertia off and
 * glides at a speed that decays exponentially, while VListFinger leaves that setting on and adds a
 * throw worked out from the release speed. The list tests attach the helper before the first touch
 * and set the start position in between, so that speeds and distances can be checked against
 * hand-computed numbers.
 */
#include <cmath>
#include <memory>

#include "engine/gui/GList.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/UiTestSupport.h"
#include "ui/framework/ScrollInertiaProxy.h"
#include "ui/framework/VListFinger.h"

namespace ui::test {
namespace {

using engine::Vector2;
using engine::gui::GList;
using engine::gui::GRoot;
using engine::gui::ScrollPane;
using engine::gui::test::Box;

class ScrollHelpersTest : public engine::gui::test::UiTest {
protected:
    // A 200×200 vertical list of ten 200×100 items at the root's (0, 0): it scrolls 800 units.
    std::shared_ptr<GList> List() {
        auto list = std::make_shared<GList>();
        list->SetSize(200, 200);
        list->SetupScroll(engine::gui::ScrollSettings{});
        for (int i = 0; i < 10; ++i) Box(*list, {0, 0, 200, 100});
        GRoot::inst().AddChild(list);
        return list;
    }
    // A finger pulled up by `perFrame` units in each of `frames` frames of dt, then lifted.
    void Flick(Vector2 from, float perFrame, int frames, float dt) {
        // Each frame runs before its move, so a whole dt separates the touch from the first move
        // and each move from the next. The lift follows the last move with no frame between, so
        // the finger never rests.
        stage().TouchBegin(0, from);
        Vector2 p = from;
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            p.y -= perFrame;
            stage().TouchMove(0, p);
        }
        stage().TouchEnd(0, p);
    }
};

TEST_F(ScrollHelpersTest, InertiaKeepsTheFingersSpeedAndDecaysIt) {
    auto list = List();
    ScrollPane& pane = *list->scrollPane();
    ScrollInertiaProxy proxy(*list);
    EXPECT_TRUE(pane.inertiaDisabled());
    pane.SetPosY(100);

    stage().TouchBegin(0, {100, 150});
    Vector2 p{100, 150};
    for (int i = 0; i < 20; ++i) {
        p.y -= 5;
        stage().TouchMove(0, p);
        Frames(1);
    }
    const float tracked = proxy.velocity().y;
    EXPECT_NEAR(tracked, 300, 30);  // 5 units a frame at 60 frames a second
    stage().TouchEnd(0, p);
    ASSERT_TRUE(proxy.isInertiaScrolling());
    // Release boosts the tracked speed by a tenth: 300 becomes 330 units a second.
    EXPECT_FLOAT_EQ(proxy.velocity().y, tracked * 1.1f);

    const float before = pane.posY();
    Frames(1);
    // The speed decays first and then moves the list: 330 × 0.35^(1/60) ≈ 324.3, which gives a
    // step of about 5.4 units.
    const float v1 = tracked * 1.1f * std::pow(0.35f, 1.0f / 60);
    EXPECT_NEAR(proxy.velocity().y, v1, 1e-2f);
    EXPECT_NEAR(pane.posY(), before + v1 / 60, 1e-2f);
    // 330 units/s decaying at 0.35 per second falls below 1 after about 5.5 s; it goes ~314 units.
    Frames(60 * 6);
    EXPECT_FALSE(proxy.isInertiaScrolling());
    EXPECT_EQ(proxy.velocity(), Vector2::zero());
    const float rest = pane.posY();
    // Summing v × 0.35^t over time gives v / ln(1 / 0.35), so 330 / 1.05 ≈ 314. The slack covers
    // the whole-frame steps and the tail cut off below speed 1.
    EXPECT_NEAR(rest - before, tracked * 1.1f / std::log(1 / 0.35f), 10);
    Frames(10);
    EXPECT_EQ(pane.posY(), rest);
}

TEST_F(ScrollHelpersTest, InertiaStopsAtAnEndAndNeverStartsThere) {
    auto list = List();
    ScrollPane& pane = *list->scrollPane();
    ScrollInertiaProxy proxy(*list);
    pane.SetPosY(500);
    // About 8 × 60 = 480 units a second, boosted to 528, would glide some 500 units, more than the
    // 300 left from 500 to the end. After the 2 s below it would still run at 528 × 0.35² ≈ 65, so
    // the end stops it, not the decay.
    Flick({100, 150}, 8, 20, 1.0f / 60);
    ASSERT_TRUE(proxy.isInertiaScrolling());
    Frames(120);
    EXPECT_GT(pane.posY(), 792);  // stopped within the last hundredth of the range
    EXPECT_FALSE(proxy.isInertiaScrolling());

    pane.SetPosY(0);
    stage().TouchBegin(0, {100, 100});
    stage().TouchEnd(0, {100, 100});  // released at the top: nothing to glide
    EXPECT_FALSE(proxy.isInertiaScrolling());

    auto plain = std::make_shared<engine::gui::GComponent>();
    ScrollInertiaProxy none(*plain);  // no scroll pane: nothing happens
    EXPECT_FALSE(none.isInertiaScrolling());
}

// The throw is a change of posY, which falls as the finger goes down, so its sign is opposite to
// fingerSpeed. Zero also means that no inertia may start.
struct FlickCase {
    const char* what;
    float fingerSpeed;  // root units per second, down positive
    float startY;
    float expectedThrow;
};

TEST_F(ScrollHelpersTest, VerticalListFlickThrowsBySquareOfRoundedRootSpeed) {
    // The throw is the rounded root squared, halved: 6.25 has root 2.5, rounded to 2, and 4 × 0.9
    // / 1.8 = 2.
    const FlickCase cases[] = {
        {"root 1: no throw", 1, 400, 0},           {"root 3: 9 × 0.9 / 1.8", 9, 400, -4.5f},
        {"upwards, root −3", -9, 400, 4.5f},       {"root 2.5 rounds to even 2", 6.25f, 400, -2},
        {"upwards, root −4", -16, 400, 8},         {"at the top: no throw", 900, 0, 0},
        {"at the bottom: no throw", -900, 800, 0},
    };
    for (const FlickCase& c : cases) {
        auto list = List();
        ScrollPane& pane = *list->scrollPane();
        VListFinger finger;
        finger.InitGesture(*list);
        EXPECT_TRUE(pane.touchEffect() && pane.bouncebackEffect() && !pane.snapToItem() &&
                    !pane.inertiaDisabled());
        pane.SetPosY(c.startY);
        // One move a second later: the gesture's speed is exactly the distance (and the pane's own drag
        // only begins with that move, so the list moves by the gesture alone).
        stage().TouchBegin(0, {100, 100});
        Frames(1, 1.0f);
        stage().TouchMove(0, {100, 100 + c.fingerSpeed});
        // The move itself already scrolls the list, so the throw counts from here: 9 down takes
        // 400 to 391, and the throw ends at 386.5.
        const float released = pane.posY();
        stage().TouchEnd(0, {100, 100 + c.fingerSpeed});
        const bool throws = c.expectedThrow != 0;
        EXPECT_EQ(finger.isInertia(), throws) << c.what;
        Frames(60);
        EXPECT_NEAR(pane.posY(), std::clamp(released + c.expectedThrow, 0.0f, 800.0f), 1e-3f) << c.what;
        EXPECT_FALSE(finger.isInertia()) << c.what;
        // The next case puts its own list at the same spot under the root.
        list->Dispose();
    }
}

TEST_F(ScrollHelpersTest, VerticalListFollowsTheFingerAndIgnoresSideways) {
    auto list = List();
    ScrollPane& pane = *list->scrollPane();
    VListFinger finger;
    finger.InitGesture(*list);
    pane.SetPosY(400);
    stage().TouchBegin(0, {100, 100});
    Frames(1, 1.0f);
    stage().TouchMove(0, {130, 90});  // mostly sideways
    EXPECT_FLOAT_EQ(pane.posY(), 410);
    stage().TouchEnd(0, {130, 90});
    // Ten units up in a second has a root that rounds to 3, enough for a throw in the cases above;
    // the sideways share of the move is what prevents it.
    EXPECT_FALSE(finger.isInertia());

    finger.SetEnable(false);
    stage().TouchBegin(0, {100, 100});
    Frames(1, 1.0f);
    stage().TouchMove(0, {100, 200});
    stage().TouchEnd(0, {100, 200});
    EXPECT_FLOAT_EQ(pane.posY(), 410);
    EXPECT_FALSE(finger.isInertia());
}

TEST_F(ScrollHelpersTest, AThrowTurnsTouchScrollingOffUntilItEndsOrAFingerStopsIt) {
    auto list = List();
    ScrollPane& pane = *list->scrollPane();
    VListFinger finger;
    finger.InitGesture(*list);
    pane.SetPosY(400);
    stage().TouchBegin(0, {100, 100});
    Frames(1, 1.0f);
    stage().TouchMove(0, {100, 200});
    // 100 units in a second has root 10, so a throw of 50 units starts from 300 towards 250.
    stage().TouchEnd(0, {100, 200});
    ASSERT_TRUE(finger.isInertia());
    EXPECT_FALSE(pane.touchEffect());
    Frames(10);
    const float caught = pane.posY();
    stage().TouchBegin(0, {100, 100});  // a finger catches the list
    EXPECT_FALSE(finger.isInertia());
    EXPECT_TRUE(pane.touchEffect());
    stage().TouchEnd(0, {100, 100});
    Frames(60);
    EXPECT_FLOAT_EQ(pane.posY(), caught);
}

}  // namespace
}  // namespace ui::test
