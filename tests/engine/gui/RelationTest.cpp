/*
 * Checks how objects keep their place and size when something they are tied to moves or grows. The
 * ties go to the root, to the parent and to a sibling, and the expected values are the starting
 * ones plus the change of the watched edge. That is why a test first places its objects, then adds
 * the relation and only then resizes.
 */
#include "UiTestSupport.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"

namespace engine::gui::test {
namespace {

class UiRelationTest : public UiTest {};

TEST_F(UiRelationTest, ObjectsFollowTheRootWhenTheWindowResizes) {
    GRoot& root = GRoot::inst();
    auto full = std::make_shared<GComponent>();
    full->MakeFullScreen();
    full->AddRelation(&root, RelationType::Size);
    auto box = std::make_shared<GGraph>();
    box->DrawRect(100, 100, 0, Color::clear(), Color::white());
    root.AddChild(full);
    root.AddChild(box);
    box->Center(true);
    // The root is 720 by 1280 here, so the middle is (720 - 100) / 2 = 310 and (1280 - 100) / 2 =
    // 590.
    EXPECT_EQ(box->xy(), Vector2(310, 590));
    int resized = 0;
    stage().onStageResized.Add([&] { ++resized; });

    stage().SetWindowSize(1080, 2400);  // 1.5 wide, 1.875 high: the width decides
    EXPECT_EQ(resized, 1);
    EXPECT_FLOAT_EQ(stage().contentScaleFactor(), 1.5f);
    // The root is the window divided by the scale: 1080 / 1.5 = 720 and 2400 / 1.5 = 1600. Its
    // height grew by 320, so the centred box moves down by half of that, from 590 to 750.
    EXPECT_EQ(root.size(), Vector2(720, 1600));
    EXPECT_EQ(full->size(), Vector2(720, 1600));
    EXPECT_EQ(box->xy(), Vector2(310, 750));
    // Global points are in window pixels: 310 * 1.5 = 465 and 750 * 1.5 = 1125.
    EXPECT_EQ(box->LocalToGlobal({0, 0}), Vector2(465, 1125));
}

TEST_F(UiRelationTest, ASizeRelationKeepsThePlaceItsSizeListenerChose) {
    GRoot& root = GRoot::inst();
    auto cover = std::make_shared<GGraph>();
    cover->DrawRect(root.width(), root.height(), 0, Color::clear(), Color::black());
    cover->AddRelation(&root, RelationType::Size);
    // Called when the relation resizes the cover. A width of 720 gives x = -180, which must still
    // stand once the relation has finished.
    cover->onSizeChanged.Add([&] { cover->SetXY(-cover->width() / 4, 0); });
    root.AddChild(cover);
    stage().SetWindowSize(720, 1600);
    EXPECT_EQ(cover->size(), Vector2(720, 1600));
    EXPECT_EQ(cover->xy(), Vector2(-180, 0));
}

TEST_F(UiRelationTest, EachTypeFollowsItsEdgeOfTheParent) {
    struct Case {
        RelationType type;
        Rect expected;  // after the parent grows by (100, 50)
    };
    // Centre and middle types move by half the growth (10 + 50 = 60, 20 + 25 = 45), right and
    // bottom types by all of it. The Ext types keep the near edge and stretch: the right edge goes
    // from 40 to 140, so the width becomes 130.
    const Case cases[] = {
        {RelationType::Left_Left, {10, 20, 30, 40}},       {RelationType::Center_Center, {60, 20, 30, 40}},
        {RelationType::Right_Right, {110, 20, 30, 40}},    {RelationType::Middle_Middle, {10, 45, 30, 40}},
        {RelationType::Bottom_Bottom, {10, 70, 30, 40}},   {RelationType::Width, {10, 20, 130, 40}},
        {RelationType::Height, {10, 20, 30, 90}},          {RelationType::Size, {10, 20, 130, 90}},
        {RelationType::RightExt_Right, {10, 20, 130, 40}}, {RelationType::BottomExt_Bottom, {10, 20, 30, 90}},
    };
    for (const Case& c : cases) {
        auto parent = std::make_shared<GComponent>();
        parent->SetSize(200, 100);
        auto child = std::make_shared<GGraph>();
        child->SetXY(10, 20);
        child->SetSize(30, 40);
        parent->AddChild(child);
        child->AddRelation(parent.get(), c.type);
        parent->SetSize(300, 150);
        EXPECT_EQ(Rect(child->x(), child->y(), child->width(), child->height()), c.expected)
            << static_cast<int>(c.type);
        parent->SetXY(500, 500);  // a parent's own move carries its children already
        EXPECT_EQ(child->xy(), c.expected.position()) << static_cast<int>(c.type);
    }
}

TEST_F(UiRelationTest, SiblingsFollowEachOthersMovesAndResizes) {
    auto parent = std::make_shared<GComponent>();
    auto a = std::make_shared<GGraph>();
    auto b = std::make_shared<GGraph>();
    a->SetSize(100, 20);
    b->SetXY(110, 0);
    parent->AddChild(a);
    parent->AddChild(b);
    b->AddRelation(a.get(), RelationType::Left_Right);
    a->SetX(50);
    EXPECT_FLOAT_EQ(b->x(), 160);
    a->SetWidth(150);
    // The right edge of a moves from 150 to 200, so b moves by the same 50.
    EXPECT_FLOAT_EQ(b->x(), 210);
    a->Dispose();
    a.reset();  // a gone target is forgotten, not reached
    parent->SetSize(10, 10);
    EXPECT_FLOAT_EQ(b->x(), 210);
}

}  // namespace
}  // namespace engine::gui::test
