/*
 * Checks the behaviour shared by GUI objects: converting points between local, root and window
 * space, ordering children, notifying changes and disposing of a tree. Objects are GGraph children
 * of a GComponent, and parents are put under the shared GRoot where the result depends on the
 * stage. Listeners only count their calls, so the tests see both missing and superfluous
 * notifications.
 */
#include "UiTestSupport.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"

namespace engine::gui::test {
namespace {

class UiGObjectTest : public UiTest {};

TEST_F(UiGObjectTest, LocalAndGlobalPointsConvertThroughPivotScaleRotationAndTheRoot) {
    stage().SetWindowSize(360, 640);  // root scale 0.5
    auto parent = std::make_shared<GComponent>();
    parent->SetXY(100, 200);
    GRoot::inst().AddChild(parent);
    struct Case {
        Vector2 pivot;
        bool anchor;
        Vector2 scale;
        float rotation;
        Vector2 local, root;  // a local point and where it lands in root units
    };
    // Positions add up first: (100,200) + (10,20) = (110,220). Row two then adds the scaled point,
    // (5*2, 5*3), giving (120,235). In the last row the pivot lies at (160,245); the corner is
    // (-50,-25) from it, a half turn makes that (50,25), so it lands on (210,270).
    const Case cases[] = {
        {{0, 0}, false, {1, 1}, 0, {0, 0}, {110, 220}},
        {{0, 0}, false, {2, 3}, 0, {5, 5}, {120, 235}},
        {{0.5f, 0.5f}, false, {2, 2}, 0, {50, 25}, {160, 245}},  // the pivot stays put
        {{0.5f, 0.5f}, false, {2, 2}, 0, {0, 0}, {60, 195}},
        {{0.5f, 0.5f}, true, {1, 1}, 0, {50, 25}, {110, 220}},  // as anchor, (x, y) is the pivot
        {{0, 0}, false, {1, 1}, 90, {10, 0}, {110, 230}},       // clockwise on screen
        {{0.5f, 0.5f}, false, {1, 1}, 180, {0, 0}, {210, 270}},
    };
    for (const Case& c : cases) {
        auto g = std::make_shared<GGraph>();
        g->SetSize(100, 50);
        g->SetXY(10, 20);
        g->SetPivot(c.pivot.x, c.pivot.y, c.anchor);
        g->SetScale(c.scale);
        g->SetRotation(c.rotation);
        parent->AddChild(g);
        const Vector2 root = g->LocalToRoot(c.local);
        EXPECT_NEAR(root.x, c.root.x, 1e-3f) << c.rotation << " " << c.scale;
        EXPECT_NEAR(root.y, c.root.y, 1e-3f) << c.rotation << " " << c.scale;
        // Global points are window pixels, half the root units at this window size.
        EXPECT_EQ(g->LocalToGlobal(c.local), root * 0.5f);
        // The way back must undo pivot, scale and rotation together, so it starts from the
        // computed point and not from the table.
        const Vector2 back = g->RootToLocal(root);
        EXPECT_NEAR(back.x, c.local.x, 1e-3f);
        EXPECT_NEAR(back.y, c.local.y, 1e-3f);
    }
}

TEST_F(UiGObjectTest, SortingOrderKeepsChildrenAboveTheirLowerSiblings) {
    auto parent = std::make_shared<GComponent>();
    auto add = [&](const char* name, int order) {
        auto g = std::make_shared<GGraph>();
        g->SetName(name);
        // The order is set before the object has a parent, so AddChild itself has to find the
        // right slot.
        g->SetSortingOrder(order);
        parent->AddChild(g);
        return g;
    };
    add("top", 10);
    add("a", 0);
    auto mid = add("mid", 5);
    add("b", 0);
    auto names = [&] {
        std::string s;
        for (const auto& c : parent->children()) s += c->name() + " ";
        return s;
    };
    // Equal orders keep the order of adding, so a precedes b; then come 5 and 10.
    EXPECT_EQ(names(), "a b mid top ");
    parent->SetChildIndex(parent->GetChild("a").get(), 99);  // stays below the sorted ones
    EXPECT_EQ(names(), "b a mid top ");
    // Changing the order of a child already in the tree moves it at once: 20 now beats the 10 of
    // top.
    mid->SetSortingOrder(20);
    EXPECT_EQ(names(), "b a top mid ");
}

TEST_F(UiGObjectTest, SizeAndPositionChangesAreNotified) {
    auto g = std::make_shared<GGraph>();
    int sized = 0, moved = 0;
    g->onSizeChanged.Add([&] { ++sized; });
    g->onPositionChanged.Add([&] { ++moved; });
    g->SetSize(10, 10);
    // Setting the same size again must stay silent, and so must SetX(1) below, as x is already 1.
    // Hence one call of each listener.
    g->SetSize(10, 10);
    g->SetXY(1, 2);
    g->SetX(1);
    EXPECT_EQ(sized, 1);
    EXPECT_EQ(moved, 1);
}

TEST_F(UiGObjectTest, DisposeTakesTheTreeApartWhileHandlesStaySafe) {
    auto parent = std::make_shared<GComponent>();
    auto child = std::make_shared<GGraph>();
    std::weak_ptr<GComponent> weakParent = parent;
    parent->AddChild(child);
    GRoot::inst().AddChild(parent);
    int removed = 0;
    child->onRemovedFromStage.Add([&] { ++removed; });
    EXPECT_TRUE(child->onStage());
    // Only the parent is disposed of directly; the child must follow, leave the stage once and
    // lose its parent pointer.
    parent->Dispose();
    EXPECT_TRUE(parent->isDisposed());
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(GRoot::inst().numChildren(), 0);
    parent.reset();
    // The test held the last strong handle, so neither the root nor the disposed child still keeps
    // the parent alive.
    EXPECT_TRUE(weakParent.expired());
    child->SetXY(5, 5);  // still a valid object, just not in any tree
    EXPECT_EQ(child->xy(), Vector2(5, 5));
}

}  // namespace
}  // namespace engine::gui::test
