/*
 * Exercises the life of a window on the shared GUI root: loading its sources, showing, stacking,
 * centring, resizing, hiding and disposal. The fixture loads the sample package first, because a
 * TestWindow builds its content pane from that package when it is initialised. TestWindow logs its
 * hooks in order, so the tests can compare whole sequences of events, while ManualSource holds
 * loading open until a test finishes it. Touches and window sizes go in through the stage, and the
 * results are read back from the windows and the root.
 */
#include <algorithm>

#include "UiTestSupport.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/UIConfig.h"
#include "engine/gui/Window.h"
#include "engine/render/DrawList2D.h"

namespace engine::gui::test {
namespace {

// A source that finishes loading when the test says so.
class ManualSource : public UISource {
public:
    const std::string& fileName() const override { return name_; }
    bool loaded() const override { return loaded_; }
    void Load(std::function<void()> callback) override {
        ++loads;
        pending_ = std::move(callback);
    }
    void Cancel() override { pending_ = nullptr; }
    // The flag is set before the callback runs, so a callback that asks loaded() gets true. The
    // callback is moved into a local first, which lets it call Load or Cancel without destroying
    // the function being executed. With nothing pending, only the flag changes.
    void Finish() {
        loaded_ = true;
        if (auto cb = std::move(pending_)) cb();
    }
    int loads = 0;

private:
    std::string name_ = "Sample";
    bool loaded_ = false;
    std::function<void()> pending_;
};

class TestWindow : public Window {
public:
    // Hook names in the order they ran. Comparing the whole vector catches a repeated or misplaced
    // call as well as a lacking one.
    std::vector<std::string> calls;

protected:
    void OnInit() override {
        calls.push_back("init");
        SetContentPane(UIPackage::CreateObject<GComponent>("Sample", "Dialog"));
    }
    void OnShown() override { calls.push_back("shown"); }
    void OnHide() override { calls.push_back("hide"); }
};

class UiWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Sample();
    }
    std::shared_ptr<TestWindow> Make() {
        auto w = std::make_shared<TestWindow>();
        // Counts up before use, so the windows of one test are named w1, w2 and so on.
        w->SetName("w" + std::to_string(++made_));
        return w;
    }
    int made_ = 0;
};

TEST_F(UiWindowTest, FirstShowLoadsTheSourcesThenInitialisesOnce) {
    auto w = Make();
    auto source = std::make_shared<ManualSource>();
    w->AddUISource(source);
    w->Show();
    EXPECT_TRUE(w->isShowing());
    EXPECT_EQ(source->loads, 1);
    // The window is already on the root while its source loads, but neither hook may run yet:
    // OnInit could need what the source brings.
    EXPECT_TRUE(w->calls.empty());
    source->Finish();
    EXPECT_EQ(w->calls, (std::vector<std::string>{"init", "shown"}));
    EXPECT_EQ(w->size(), Vector2(400, 300));  // the pane's size
    ASSERT_NE(w->frame(), nullptr);
    ASSERT_NE(w->closeButton(), nullptr);
    EXPECT_EQ(w->closeButton()->parent(), w->frame().get());

    w->Hide();
    EXPECT_FALSE(w->isShowing());
    w->Show();
    // The second showing adds only "shown". The pane built by the first OnInit is reused and the
    // source is not asked to load again.
    EXPECT_EQ(w->calls, (std::vector<std::string>{"init", "shown", "hide", "shown"}));
    EXPECT_EQ(source->loads, 1);
}

TEST_F(UiWindowTest, ModalWindowsGetTheModalLayerJustBelowThem) {
    GRoot& root = GRoot::inst();
    auto plain = Make();
    auto modal = Make();
    modal->SetModal(true);
    plain->Show();
    EXPECT_EQ(root.modalLayer(), nullptr);
    modal->Show();
    // Moves the window away from the corner, so that the touch at (1, 1) further down meets the
    // layer and not the window itself.
    modal->SetXY(300, 600);
    ASSERT_NE(root.modalLayer(), nullptr);
    EXPECT_EQ(root.GetChildIndex(root.modalLayer().get()), root.GetChildIndex(modal.get()) - 1);
    EXPECT_EQ(root.modalLayer()->color(), UIConfig::inst().modalLayerColor);
    EXPECT_EQ(root.modalLayer()->size(), root.size());
    stage().SetWindowSize(1080, 2400);
    EXPECT_EQ(root.modalLayer()->size(), root.size());
    // The layer takes touches meant for what lies below it.
    EXPECT_EQ(stage().HitTest({1, 1}), root.modalLayer().get());
    modal->Hide();
    // Hiding the last modal window takes the layer off the root, but the object remains reachable
    // through modalLayer(), so its parent is what tells whether it is in use.
    EXPECT_EQ(root.modalLayer()->parent(), nullptr);
    EXPECT_TRUE(plain->isTop());
}

// On a window wider than the UI's column the layer still dims, and holds, the margins beside it.
TEST_F(UiWindowTest, TheModalLayerCoversTheMarginsOfAWideWindow) {
    GRoot& root = GRoot::inst();
    // A window 1080 high with a widest aspect of 9:16 gives a column 607.5 wide, which leaves
    // about 656 on either side. The first two points below fall in those margins and the third in
    // the column.
    stage().SetWidestAspect(9.0f / 16.0f);
    stage().SetWindowSize(1920, 1080);
    ASSERT_GT(root.x(), 0) << "the column is centred";
    auto modal = Make();
    modal->SetModal(true);
    modal->Show();
    ASSERT_NE(root.modalLayer(), nullptr);
    EXPECT_EQ(root.modalLayer()->size(), root.size());
    for (const Vector2 p : {Vector2{2, 2}, Vector2{1917, 1077}, Vector2{960, 540}})
        EXPECT_EQ(stage().HitTest(p), root.modalLayer().get()) << p.x;
    DrawList2D list;
    stage().Draw(list);
    // The bounds start inside out, so the first vertex replaces both. The layer's size equals the
    // root's, so only the drawn vertices can show that the dimming reaches past the column to 0
    // and 1920.
    float x0 = 1e9f, x1 = -1e9f;
    for (const Vertex2D& v : list.vertices) x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
    EXPECT_LE(x0, 0);
    EXPECT_GE(x1, 1920);
}

TEST_F(UiWindowTest, TouchingAWindowBringsItToTheFrontUnlessSwitchedOff) {
    auto a = Make(), b = Make();
    a->Show();
    b->Show();
    a->SetXY(0, 0);
    b->SetXY(200, 0);  // overlapping, b on top
    EXPECT_TRUE(b->isTop());
    // Both windows are 400 wide, so a spans 0 to 400 and b spans 200 to 600. A touch at x = 50 can
    // only meet a, and the later one at 550 can only meet b.
    stage().TouchBegin(0, {50, 150});
    stage().TouchEnd(0, {50, 150});
    EXPECT_TRUE(a->isTop());
    b->SetBringToFrontOnClick(false);
    stage().TouchBegin(0, {550, 150});
    stage().TouchEnd(0, {550, 150});
    EXPECT_TRUE(a->isTop());
    EXPECT_EQ(GRoot::inst().topWindow(), a.get());
}

TEST_F(UiWindowTest, CentredWindowsStayCentredAndFullScreenOnesFillTheRoot) {
    GRoot& root = GRoot::inst();
    auto w = Make();
    w->Show();
    w->CenterOn(root, true);
    // (720 - 400) / 2 = 160 and (1280 - 300) / 2 = 490. After the root grows to 1600 high, y
    // becomes (1600 - 300) / 2 = 650 without another call to CenterOn, because its second argument
    // asked for the centring to be kept.
    EXPECT_EQ(w->xy(), Vector2(160, 490));
    auto full = Make();
    full->Show();
    full->MakeFullScreen();
    // The relation is what makes the window follow later changes of the root's size; the pane must
    // then follow the window in turn.
    full->AddRelation(&root, RelationType::Size);
    EXPECT_EQ(full->contentPane()->size(), root.size());  // the pane follows the window
    stage().SetWindowSize(720, 1600);
    EXPECT_EQ(w->xy(), Vector2(160, 650));
    EXPECT_EQ(full->size(), Vector2(720, 1600));
    EXPECT_EQ(full->contentPane()->size(), Vector2(720, 1600));
}

TEST_F(UiWindowTest, DisposingAShownWindowHidesItFirst) {
    auto w = Make();
    w->Show();
    // Disposal has to pass through the hide hook and take the window off the root, or the log
    // would lack "hide" and the root would still count a child.
    w->Dispose();
    EXPECT_FALSE(w->isShowing());
    EXPECT_EQ(w->calls, (std::vector<std::string>{"init", "shown", "hide"}));
    EXPECT_EQ(GRoot::inst().numChildren(), 0);
}

}  // namespace
}  // namespace engine::gui::test
