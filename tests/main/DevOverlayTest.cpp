/*
 * Drives the development overlay without a window: a test builds a small scene, feeds keys,
 * touches or a mouse press, steps Update by hand and then looks at the rows, switches, selection
 * and component fields. Refresh reads the scene on demand; tests that only press keys rely on
 * Update to do so. Each Update is followed by Input::BeginFrame, so a press is new for one frame
 * only. Input, the screen and the active scene are shared by the whole process, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Screen.h"
#include "game/platform/EventTrigger.h"
#include "game/platform/Trigger.h"
#include "main/DevOverlay.h"

namespace wreckcrew {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vector2 kWindow{540, 960};  // also the headless screen: input and window pixels match

class DevOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        engine::Screen::Reset();
        // Starts from an empty scene, because tests compare the complete list of rows and
        // switches.
        engine::Runtime::inst().ResetActiveScene("Dev");
    }
    void TearDown() override {
        // The overlay is a member of the fixture and is destroyed after TearDown, so it outlives
        // the scene it has read.
        engine::Runtime::inst().Shutdown();
        Input::Reset();
    }

    // Level (EventTrigger) > Platform (Trigger) > Seat (inactive); Camera.
    void BuildLevel() {
        // The order of creation sets the order of rows and switches that the tests expect. The two
        // component pointers are only borrowed from the scene.
        auto* level = engine::GameObject::Create("Level");
        events = level->AddComponent<Game::EventTrigger>();
        auto* platform = engine::GameObject::Create("Platform", level->transform());
        trigger = platform->AddComponent<Game::Trigger>();
        // Inactive on purpose: the tree must list such objects too.
        engine::GameObject::Create("Seat", platform->transform())->SetActive(false);
        engine::GameObject::Create("Camera");
    }

    // One frame with `key` pressed, then one with it released.
    void Press(KeyCode key) {
        Input::SetKey(key, true);
        overlay.Update(kFrame);
        // Closes the frame of the press, so that the next Update sees the release and a later
        // Press of the same key counts as new.
        Input::BeginFrame();
        Input::SetKey(key, false);
        overlay.Update(kFrame);
        Input::BeginFrame();
    }
    // A finger down and up at a point of the window (origin top left), on a screen of `pixelsPerPoint`
    // drawable pixels per window pixel.
    void Tap(Vector2 windowPos, float pixelsPerPoint = 1) {
        const float screenHeight = kWindow.y * pixelsPerPoint;
        // Input counts y from the bottom, the window from the top, and the 1 makes the top row the
        // last pixel row. At density 1, window point (100, 200) becomes (100, 759); at density 2
        // the height is 1920 and it becomes (200, 1519).
        const Vector2 at{windowPos.x * pixelsPerPoint, screenHeight - 1 - windowPos.y * pixelsPerPoint};
        Input::TouchEvent(0, at, engine::TouchPhase::Began);
        overlay.Update(kFrame);
        Input::BeginFrame();
        Input::TouchEvent(0, at, engine::TouchPhase::Ended);
        overlay.Update(kFrame);
        Input::BeginFrame();
    }
    // Turns an index into switches() into the middle of its line, in window pixels from the top
    // left. The layout must be up to date, so call it after Refresh.
    Vector2 SwitchLineCentre(int index) const {
        return overlay.layout().RowRect(overlay.layout().SwitchRow(index), overlay.panelWidth()).center();
    }

    DevOverlay overlay{kWindow};
    // Both stay null until BuildLevel runs.
    Game::EventTrigger* events = nullptr;
    Game::Trigger* trigger = nullptr;
};

TEST_F(DevOverlayTest, TreeListsObjectsDepthFirstWithTheirComponents) {
    BuildLevel();
    overlay.Refresh();
    std::vector<std::string> lines;
    std::string line;
    for (const SceneTree::Row& row : overlay.tree().rows()) {
        // FormatRow writes into the same string for each row, so the text is copied into lines
        // before the next one. Each level of depth adds two spaces.
        SceneTree::FormatRow(row, line);
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Level (EventTrigger)", "  Platform (Trigger)", "    Seat",
                                               "Camera"}));
}

TEST_F(DevOverlayTest, OffersEverySwitchOfTheDevelopmentComponentsInTreeOrder) {
    BuildLevel();
    overlay.Refresh();
    std::vector<std::string> names;
    for (const DevSwitch& s : overlay.switches()) names.emplace_back(s.name);
    // These positions are the indices the other tests use: 0 to 2 are on Level, 3 is on Platform.
    EXPECT_EQ(names, (std::vector<std::string>{"genDrill", "genChain", "genBomb", "ReleaseIronballTrigger"}));
}

TEST_F(DevOverlayTest, FlippingASwitchChangesOnlyItsField) {
    BuildLevel();
    overlay.Refresh();
    // Lists the fields in switch order, so position i belongs to switch i.
    auto fields = [&] {
        return std::vector<bool>{events->genDrill, events->genChain, events->genBomb,
                                 trigger->ReleaseIronballTrigger};
    };
    // Each switch is turned on and off again before the next. For i = 2 the fields read false,
    // false, true, false after the first flip and all false after the second.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::vector<bool> expected(4, false);
        expected[i] = true;
        ASSERT_TRUE(overlay.FlipSwitch(i));
        EXPECT_EQ(fields(), expected);
        ASSERT_TRUE(overlay.FlipSwitch(i));
        EXPECT_EQ(fields(), std::vector<bool>(4, false));
    }
    // With four switches, 4 is the first index past the end.
    EXPECT_FALSE(overlay.FlipSwitch(4));
}

TEST_F(DevOverlayTest, SwitchOfADestroyedComponentIsNotFlipped) {
    BuildLevel();
    overlay.Refresh();
    // There is no Refresh after this, so the overlay still lists switch 3 while its component is
    // gone. Switch 0 sits on another object and must keep working.
    engine::DestroyImmediate(trigger->gameObject());
    EXPECT_FALSE(overlay.FlipSwitch(3));
    EXPECT_TRUE(overlay.FlipSwitch(0));
}

TEST_F(DevOverlayTest, ReturnFlipsTheSelectedSwitch) {
    BuildLevel();
    Press(KeyCode::Return);  // nothing selected yet
    // The selection starts at -1, so the first Down selects 0 and the second selects 1, which is
    // genChain.
    Press(KeyCode::Down);
    Press(KeyCode::Down);
    EXPECT_EQ(overlay.selection(), 1);
    Press(KeyCode::Return);
    EXPECT_TRUE(events->genChain);
    EXPECT_FALSE(events->genDrill);
    Press(KeyCode::Return);
    EXPECT_FALSE(events->genChain);
}

TEST_F(DevOverlayTest, ClickOnASwitchLineFlipsIt) {
    BuildLevel();
    overlay.Refresh();
    Tap(SwitchLineCentre(2));
    EXPECT_TRUE(events->genBomb);
    EXPECT_EQ(overlay.selection(), 2);

    // A mouse press, given as input pixels from the bottom left.
    const Vector2 c = SwitchLineCentre(3);
    // The same flip from top left to bottom left as in Tap at density 1.
    Input::SetMousePosition({c.x, kWindow.y - 1 - c.y});
    Input::SetMouseButton(0, true);
    overlay.Update(kFrame);
    Input::BeginFrame();
    // Checked while the button is still down: the press itself flips the switch.
    EXPECT_TRUE(trigger->ReleaseIronballTrigger);

    Tap({kWindow.x - 2, kWindow.y - 2});  // far outside the panel
    EXPECT_TRUE(events->genBomb);
    EXPECT_TRUE(trigger->ReleaseIronballTrigger);
    EXPECT_FALSE(events->genDrill);
}

TEST_F(DevOverlayTest, ClickOnADenseScreenMapsToWindowPixels) {
    BuildLevel();
    // The screen is now 1080x1920 for a window of 540x960. The tap arrives with doubled
    // coordinates, and the overlay must halve them to find the line of switch 1.
    engine::Screen::SetSize(static_cast<int>(kWindow.x * 2), static_cast<int>(kWindow.y * 2));
    overlay.Refresh();
    Tap(SwitchLineCentre(1), 2);
    EXPECT_TRUE(events->genChain);
    EXPECT_FALSE(events->genDrill);
    EXPECT_FALSE(events->genBomb);
}

TEST_F(DevOverlayTest, HiddenOverlayEmitsNothing) {
    BuildLevel();
    engine::DrawList2D list;
    overlay.Draw(list, kWindow.x, kWindow.y);
    EXPECT_FALSE(list.vertices.empty()) << "shown by default";
    bool glyphs = false;
    // A batch with an alpha texture carries text, so the panel is more than plain rectangles.
    for (const engine::DrawBatch2D& b : list.batches) glyphs = glyphs || b.alphaTexture;
    EXPECT_TRUE(glyphs);

    Press(KeyCode::F1);
    EXPECT_FALSE(overlay.shown());
    // Emptied first, so whatever the list holds afterwards comes from the hidden overlay.
    list.Clear();
    overlay.Draw(list, kWindow.x, kWindow.y);
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_TRUE(list.batches.empty());

    // Hidden, it neither reads the scene nor answers keys other than F1.
    Press(KeyCode::Down);
    // Had the key been answered, the first of the four switches would be selected.
    EXPECT_EQ(overlay.selection(), -1);
    Press(KeyCode::F1);
    EXPECT_TRUE(overlay.shown());
}

TEST_F(DevOverlayTest, SelectionAndPagesKeepTheTreeInView) {
    // These objects have no components, so there are no switches and the selection index equals
    // the tree row.
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("Object" + std::to_string(i));
    overlay.Refresh();
    const int page = overlay.layout().treeCapacity();
    ASSERT_GT(page, 1);
    ASSERT_LT(page, 100);

    // From -1, page + 5 steps end on row page + 4. The view scrolls just enough to keep it on the
    // last line: with a page of 30, row 34 is selected and rows 5 to 34 show.
    for (int i = 0; i < page + 5; ++i) Press(KeyCode::Down);
    EXPECT_EQ(overlay.selection(), page + 4);
    EXPECT_EQ(overlay.scroll(), 5);
    // TreeRow gives -1 for a row outside the view.
    EXPECT_NE(overlay.layout().TreeRow(overlay.selection()), -1);

    // Scroll and selection both move by one page: with 30 rows, from 5 to 35 and from 34 to 64.
    // The two values hold for a page of at most 47 rows; above that the end of the list would stop
    // them earlier.
    Press(KeyCode::PageDown);
    EXPECT_EQ(overlay.scroll(), 5 + page);
    EXPECT_EQ(overlay.selection(), 2 * page + 4);
    // Enough pages to run past the end, where both stop: with a page of 30, scroll at 70 and
    // selection at 99.
    for (int i = 0; i < 10; ++i) Press(KeyCode::PageDown);
    EXPECT_EQ(overlay.scroll(), 100 - page);
    EXPECT_EQ(overlay.selection(), 99);
    for (int i = 0; i < 10; ++i) Press(KeyCode::PageUp);
    // At the top the selection stays on row 0 and does not fall back to none.
    EXPECT_EQ(overlay.scroll(), 0);
    EXPECT_EQ(overlay.selection(), 0);

    Press(KeyCode::F2);
    EXPECT_FALSE(overlay.treeShown());
    EXPECT_EQ(overlay.selection(), -1) << "no switches and no tree: nothing to select";
}

}  // namespace
}  // namespace wreckcrew
