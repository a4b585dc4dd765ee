/*
 * Checks a UIPanel from two sides: how it builds its root object once it is enabled, and how it
 * maps between world space and the root's own units. Both tests run on the UiTest fixture, which
 * resets the stage and removes loaded packages around them.
 */
#include "UiTestSupport.h"
#include "engine/gui/UIPanel.h"

namespace engine::gui::test {
namespace {

class UiPanelTest : public UiTest {};

TEST_F(UiPanelTest, BuildsItsRootOnTheFirstEnableAndReportsEveryEnable) {
    Sample();
    UIPanel panel("Sample", "Dialog");
    EXPECT_EQ(panel.ui(), nullptr);
    std::vector<GObject*> roots;
    panel.onEnabled.Add([&](EventContext& c) { roots.push_back(c.sender); });
    panel.SetEnabled(true);
    ASSERT_NE(panel.ui(), nullptr);
    EXPECT_NE(panel.ui()->GetChild("txtMsg"), nullptr);
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.ui()->visible());
    panel.SetEnabled(true);
    EXPECT_EQ(roots, (std::vector<GObject*>{panel.ui().get(), panel.ui().get()}));

    UIPanel empty("Sample", "NoSuchComponent");
    LogCapture log;
    empty.SetEnabled(true);
    ASSERT_NE(empty.ui(), nullptr);  // an empty root rather than none
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be built"));
}

TEST_F(UiPanelTest, MapsWorldPointsToRootUnitsAndPlacesObjectsInTheWorld) {
    UIPanel panel;
    panel.SetEnabled(true);
    panel.SetWorldMatrix(Matrix4x4::TRS({10, 20, 30}, Quaternion::identity(), {0.01f, 0.01f, 0.01f}));
    // With a scale of 0.01, one world unit is 100 root units. Root y grows downwards, so going
    // from world y 20 to 19 gives +100, not -100.
    const Vector2 local = panel.WorldToLocal({11, 19, 30});  // 1 right and 1 down of the origin
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 100, 1e-3f);

    auto child = std::make_shared<GComponent>();
    child->SetXY(100, 100);
    panel.ui()->AddChild(child);
    const Vector3 laidOut = panel.WorldMatrixOf(*child).MultiplyPoint3x4(Vector3::zero());
    EXPECT_EQ(laidOut, Vector3(11, 19, 30));
    // A world pose takes the place of the layout position, so the (100, 100) set above no longer
    // counts.
    child->SetWorldPose(WorldPose{{1, 2, 3}, Quaternion::identity(), Vector3::one()});
    EXPECT_EQ(panel.WorldMatrixOf(*child).MultiplyPoint3x4(Vector3::zero()), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine::gui::test
