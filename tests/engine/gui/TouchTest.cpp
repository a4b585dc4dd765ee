/*
 * Checks how a finger's touch becomes events on objects, from the hit test through bubbling,
 * capture and clicks up to buttons, scrolling lists and swipes. Most tests call the stage's
 * TouchBegin, TouchMove and TouchEnd directly and see the events at once. One goes through Input
 * instead, where the events arrive with the next frame. Positions are in window pixels with the
 * origin at the top left, and the touch id tells the fingers apart.
 */
#include "UiTestSupport.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GList.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/SwipeGesture.h"
#include "engine/gui/UIConfig.h"

namespace engine::gui::test {
namespace {

class UiTouchTest : public UiTest {
protected:
    // Begins and ends at the same point without a frame in between, so the touch cannot turn into
    // a drag.
    void Tap(Vector2 p, int id = 0) {
        stage().TouchBegin(id, p);
        stage().TouchEnd(id, p);
    }
    // Who heard what, in order.
    void Record(GObject& o) {
        // The listeners live in the object they refer to, so the reference to it stays good for as
        // long as they can be called.
        o.onTouchBegin.Add([this, &o](EventContext&) { events_.push_back(o.name() + ":begin"); });
        o.onTouchEnd.Add([this, &o](EventContext&) { events_.push_back(o.name() + ":end"); });
        o.onClick.Add([this, &o](EventContext&) { events_.push_back(o.name() + ":click"); });
    }
    std::vector<std::string> events_;
};

TEST_F(UiTouchTest, TheTopmostTouchableObjectGetsTheTouchAndItBubblesUp) {
    GRoot& root = GRoot::inst();
    auto panel = std::make_shared<GComponent>();
    panel->SetName("panel");
    panel->SetSize(400, 400);
    root.AddChild(panel);
    auto low = Box(*panel, {0, 0, 200, 200}, "low");
    auto high = Box(*panel, {100, 100, 200, 200}, "high");
    Record(*panel);
    Record(*low);
    Record(*high);

    // The point lies in both boxes, and high was added later, so it is on top. Each event reaches
    // the box first and then its parent, and the click follows after the end has bubbled all the
    // way up.
    Tap({150, 150});
    EXPECT_EQ(events_, (std::vector<std::string>{"high:begin", "panel:begin", "high:end", "panel:end",
                                                 "high:click", "panel:click"}));
    events_.clear();
    high->SetTouchable(false);
    Tap({150, 150});
    EXPECT_EQ(events_.front(), "low:begin");
    events_.clear();
    high->SetTouchable(true);
    // Added after the recording listener, so high still notes its begin; what is stopped is the
    // way up to the panel.
    high->onTouchBegin.Add([](EventContext& c) { c.StopPropagation(); });
    stage().TouchBegin(0, {150, 150});
    EXPECT_EQ(events_, (std::vector<std::string>{"high:begin"}));
    // Lifts the finger so that no touch is left down when the test ends.
    stage().TouchEnd(0, {150, 150});
}

TEST_F(UiTouchTest, AClickNeedsTheTouchToEndInsideWhereItBegan) {
    GRoot& root = GRoot::inst();
    auto a = Box(root, {0, 0, 100, 100}, "a");
    auto b = Box(root, {200, 0, 100, 100}, "b");
    Record(*a);
    Record(*b);
    stage().TouchBegin(0, {50, 50});
    stage().TouchMove(0, {250, 50});
    stage().TouchEnd(0, {250, 50});
    // Without a capture the end goes to the object under the finger, here b. Neither box gets a
    // click, as the touch began in one and ended in the other.
    EXPECT_EQ(events_, (std::vector<std::string>{"a:begin", "b:end"}));
    events_.clear();
    stage().TouchBegin(0, {50, 50});
    stage().TouchEnd(0, {60, 60}, true);  // canceled: no click
    EXPECT_EQ(events_, (std::vector<std::string>{"a:begin", "a:end"}));
}

TEST_F(UiTouchTest, ACapturedTouchReportsItsMovesAndEndAnywhere) {
    GRoot& root = GRoot::inst();
    auto a = Box(root, {0, 0, 100, 100}, "a");
    std::vector<Vector2> moves;
    int ends = 0;
    // Capturing has to happen in the begin listener. From then on a hears the touch even far
    // outside its 100 by 100 box.
    a->onTouchBegin.Add([](EventContext& c) { c.CaptureTouch(); });
    a->onTouchMove.Add([&](EventContext& c) { moves.push_back(c.inputEvent.position); });
    a->onTouchEnd.Add([&] { ++ends; });
    stage().TouchBegin(3, {10, 10});
    stage().TouchMove(3, {500, 600});
    stage().TouchEnd(3, {700, 700});
    EXPECT_EQ(moves, (std::vector<Vector2>{{500, 600}}));
    EXPECT_EQ(ends, 1);
}

TEST_F(UiTouchTest, StageCountsTheFingersDown) {
    EXPECT_EQ(stage().touchCount(), 0);
    stage().TouchBegin(0, {1, 1});
    stage().TouchBegin(1, {5, 5});
    EXPECT_EQ(stage().touchCount(), 2);
    // Each id keeps its own position, and lifting one finger leaves the other counted.
    EXPECT_EQ(stage().touchPosition(1), Vector2(5, 5));
    stage().TouchEnd(0, {1, 1});
    EXPECT_EQ(stage().touchCount(), 1);
    stage().TouchEnd(1, {5, 5});
    EXPECT_EQ(stage().touchCount(), 0);
}

TEST_F(UiTouchTest, GreyedButtonsIgnoreClicksAndOthersPlayTheClickSound) {
    Sample();
    auto main = UIPackage::CreateObject<GComponent>("Sample", "Main");
    GRoot::inst().AddChild(main);
    std::vector<float> sounds;
    UIConfig::inst().buttonSound = [&](float volume) { sounds.push_back(volume); };
    auto ok = main->GetChild<GButton>("btnOk");
    auto locked = main->GetChild<GButton>("btnLocked");
    int okClicks = 0, lockedClicks = 0;
    ok->onClick.Add([&] { ++okClicks; });
    locked->onClick.Add([&] { ++lockedClicks; });
    EXPECT_EQ(locked->buttonController()->selectedPage(), "disabled");

    Tap({360, 940});  // the locked button's middle
    EXPECT_EQ(lockedClicks, 0);
    EXPECT_TRUE(sounds.empty());
    // Greying a button does not take it out of the hit test: the touch lands on its title and goes
    // no further to what lies behind, but no click comes of it.
    EXPECT_EQ(stage().HitTest({360, 940}), locked->GetChild("title").get());  // it is there, only greyed

    // Begin and end are sent apart here, so the pressed page and the 0.9 scale can be seen before
    // the release brings back the normal ones.
    stage().TouchBegin(0, {360, 830});
    EXPECT_TRUE(ok->isDown());
    EXPECT_EQ(ok->buttonController()->selectedPage(), "down");
    EXPECT_EQ(ok->scale(), Vector2(0.9f, 0.9f));
    stage().TouchEnd(0, {360, 830});
    EXPECT_EQ(ok->buttonController()->selectedPage(), "up");
    EXPECT_EQ(ok->scale(), Vector2(1, 1));
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(sounds, (std::vector<float>{1.0f}));

    // The same tap now counts, so the grey state alone held the click back.
    locked->SetGrayed(false);
    Tap({360, 940});
    EXPECT_EQ(lockedClicks, 1);
}

TEST_F(UiTouchTest, TouchesFromInputArriveWithTheirOriginFlipped) {
    // 360 of 720 units gives a scale of 0.5, so the 100 unit box covers 50 by 50 pixels at the top
    // left of the window.
    stage().SetWindowSize(360, 640);  // root units are two window pixels
    auto a = Box(GRoot::inst(), {0, 0, 100, 100}, "a");
    Record(*a);
    Input::BeginFrame();
    // The y of 620 from the bottom is 20 from the top, which is 40 in root units and so inside the
    // box.
    Input::TouchEvent(0, {20, 640 - 20}, TouchPhase::Began);  // input: origin bottom left
    Frames(1);
    Input::BeginFrame();
    Input::TouchEvent(0, {20, 640 - 20}, TouchPhase::Ended);
    Frames(1);
    // Began and ended inside one frame of input: still a tap.
    Input::BeginFrame();
    Input::TouchEvent(1, {30, 610}, TouchPhase::Began);
    Input::TouchEvent(1, {30, 610}, TouchPhase::Ended);
    Frames(1);
    // Below the box on screen: not it.
    Input::BeginFrame();
    // 500 from the bottom is 140 from the top, or 280 root units, well below the box's edge at
    // 100.
    Input::TouchEvent(2, {20, 500}, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"a:begin", "a:end", "a:click", "a:begin", "a:end", "a:click"}));
}

TEST_F(UiTouchTest, DraggingAScrollPaneScrollsItAndCancelsTheClick) {
    Sample();
    auto main = UIPackage::CreateObject<GComponent>("Sample", "Main");
    GRoot::inst().AddChild(main);
    auto list = main->GetChild<GList>("lstItems");
    ScrollPane* pane = list->scrollPane();
    ASSERT_NE(pane, nullptr);
    // Four items and three gaps make 700. The overlap of 100 is what remains beyond the 600 wide
    // view, and so the furthest the pane can scroll.
    EXPECT_FLOAT_EQ(pane->contentWidth(), 4 * 160 + 3 * 20);
    EXPECT_FLOAT_EQ(pane->overlap().x, 100);
    int itemClicks = 0, scrollEnds = 0;
    list->onClickItem.Add([&] { ++itemClicks; });
    pane->onScrollEnd.Add([&] { ++scrollEnds; });

    Tap({150, 1080});
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(list->selectedIndex(), 0);

    stage().TouchBegin(0, {300, 1080});
    // Moves 80 to the left in steps of 8 with a frame after each, so that the pane sees a steady
    // drag with time passing, not one jump.
    for (int i = 1; i <= 10; ++i) {
        stage().TouchMove(0, {300.0f - static_cast<float>(i) * 8, 1080});
        Frames(1);
    }
    EXPECT_TRUE(pane->isDragged());
    stage().TouchEnd(0, {220, 1080});
    // A second for the pane to come to rest. The scroll end must be reported once, and the item
    // click count must stay at the one from the tap.
    Frames(60);
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(scrollEnds, 1);
    // A range, not an exact value: the finger moved 80, and the resting place must not go beyond
    // the overlap of 100.
    EXPECT_GT(pane->posX(), 50);
    EXPECT_LE(pane->posX(), 100);
    EXPECT_FLOAT_EQ(pane->posY(), 0);
}

TEST_F(UiTouchTest, SwipeGestureReportsTheFingersDeltaAndSpeed) {
    auto a = Box(GRoot::inst(), {0, 0, 720, 1280}, "a");
    SwipeGesture swipe(*a);
    std::vector<float> dy;
    swipe.onMove.Add([&] { dy.push_back(swipe.delta.y); });
    int ends = 0;
    swipe.onEnd.Add([&] { ++ends; });
    stage().TouchBegin(0, {100, 600});
    for (int i = 1; i <= 20; ++i) {
        // Time has to pass before each move, since the speed is the distance over the time.
        Frames(1, 0.02f);
        stage().TouchMove(0, {100, 600.0f - static_cast<float>(i) * 10});
    }
    stage().TouchEnd(0, {100, 400});
    EXPECT_EQ(dy, (std::vector<float>(20, -10.0f)));
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(swipe.velocity.y, -500, 20);  // 10 units per 0.02 s, once the smoothing has caught up
    EXPECT_NEAR(swipe.velocity.x, 0, 1e-3);
}

}  // namespace
}  // namespace engine::gui::test
