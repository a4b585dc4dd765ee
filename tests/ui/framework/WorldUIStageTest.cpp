/*
 * Runs the world UI stage and its probes on game objects, with the runtime stepped by hand. The
 * stage shares an object with a panel and is ready once that panel is enabled; it then places
 * components by world position and sorts them on the next frame. A probe on another object names a
 * package item and gets its component when it starts, when the stage becomes ready or when ui() is
 * called, whichever comes first, and later triggers find it already made.
 */
#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gui/UIPanelComponent.h"
#include "engine/gui/UiTestSupport.h"
#include "engine/scene3d/Camera.h"
#include "ui/framework/BillboardWorldUIProbe.h"
#include "ui/framework/FollowWorldUIProbe.h"
#include "ui/framework/ZefWorldUIStageBase.h"

namespace ui::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::gui::UIPanelComponent;

// SortUI hands over to the base class's default rule, and binds counts the calls of
// ValidateBinder. The counter is static, so SetUp puts it back to 0.
class SortedStage : public ZefWorldUIStageBase {
public:
    static inline int binds = 0;
    void ValidateBinder() override { ++binds; }
    void SortUI() override { DefaultSortingRule(); }
};

// Counts its components and names the Sample package's button.
class CountingProbe : public ZefWorldUIProbe {
public:
    CountingProbe() {
        packageName = "Sample";
        componentName = "Button";
    }
    int created = 0;
    void SetOrder(int order) { _sortingOrder = order; }
    void SetGlobalAlign(bool on) { _useGlobalAlign = on; }

protected:
    void OnUICreated() override { ++created; }
};

class WorldUIStageTest : public engine::gui::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Sample();
        SortedStage::binds = 0;
    }
    void TearDown() override {
        // The runtime goes down first, since its objects carry panels and probes that hold GUI
        // components from the fixture beneath.
        engine::Runtime::inst().Shutdown();
        UiTest::TearDown();
    }
    // The stage on the panel's object; the panel starts disabled when asked.
    SortedStage* MakeStage(bool panelEnabled = true) {
        GameObject* g = GameObject::Create("WorldUI");
        g->SetActive(false);  // wakes once both components are there
        panel_ = g->AddComponent<UIPanelComponent>();
        // The panel's state is set while the object is inactive, so the stage does not wake beside
        // an enabled panel when the test asked for a disabled one.
        panel_->setEnabled(panelEnabled);
        auto* stage = g->AddComponent<SortedStage>();
        g->SetActive(true);
        return stage;
    }
    template <class P = CountingProbe>
    P* MakeProbe(Vector3 at, bool active = true) {
        GameObject* g = GameObject::Create("Room");
        g->transform()->setPosition(at);
        // Set before the probe is added, so that a probe on an inactive object does not wake.
        g->SetActive(active);
        return g->AddComponent<P>();
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock_ += 1.0f / 60;
            engine::Runtime::inst().Tick(1.0f / 60, clock_);
        }
    }
    UIPanelComponent* panel_ = nullptr;
    float clock_ = 0;
};

TEST_F(WorldUIStageTest, ComponentsAreDrawnLowestYFirstAfterTheNextFrame) {
    SortedStage* stage = MakeStage();
    ASSERT_EQ(ZefWorldUIStageBase::inst(), stage);
    ASSERT_TRUE(stage->isReady());
    EXPECT_EQ(SortedStage::binds, 1);
    // World y points up and panel y down, so -10 becomes 10. The children keep their order of
    // creation until the next frame sorts them.
    for (float y : {10.0f, 5.0f, 20.0f}) ASSERT_NE(stage->CreateUI("Sample", "Button", {0, -y, 0}), nullptr);
    auto ys = [&] {
        std::vector<float> v;
        for (const auto& c : stage->root()->children()) v.push_back(c->y());
        return v;
    };
    EXPECT_EQ(ys(), (std::vector<float>{10, 5, 20}));
    Tick();
    EXPECT_EQ(ys(), (std::vector<float>{5, 10, 20}));

    // World points map through the panel's placement (y down on the panel).
    stage->transform()->setPosition({100, 50, 0});
    stage->transform()->setLocalScale({0.5f, 0.5f, 1});
    // The offset from the stage is divided by its scale, with y flipped: (110 - 100) / 0.5 = 20
    // and (50 - 40) / 0.5 = 20.
    EXPECT_EQ(stage->WorldPos2Local({110, 40, 0}), engine::Vector2(20, 20));

    EXPECT_NE(stage->CreateUI("ui://Sample/Button", {0, 0, 0}), nullptr);
    EXPECT_EQ(stage->CreateUI("Sample", "NoSuchThing", {0, 0, 0}), nullptr);
    stage->CleanStageBeforeLoadScene();
    EXPECT_EQ(stage->root()->numChildren(), 0);
}

TEST_F(WorldUIStageTest, AProbeStartedBeforeTheStageIsReadyCreatesItsComponentOnce) {
    SortedStage* stage = MakeStage(false);
    EXPECT_FALSE(stage->isReady());
    EXPECT_EQ(stage->CreateUI("Sample", "Button", {0, 0, 0}), nullptr);
    CountingProbe* probe = MakeProbe({3, -4, 0});
    Tick();  // started: waits for the stage
    EXPECT_EQ(probe->created, 0);

    panel_->setEnabled(true);
    ASSERT_TRUE(stage->isReady());
    // No frame has run since the panel was enabled, so the waiting probe is served as soon as the
    // stage is ready.
    EXPECT_EQ(probe->created, 1);
    ASSERT_EQ(stage->root()->numChildren(), 1);
    EXPECT_EQ(stage->root()->GetChildAt(0), probe->ui());
    EXPECT_EQ(probe->ui()->xy(), engine::Vector2(3, 4));

    panel_->setEnabled(false);  // a second ready creates nothing more
    panel_->setEnabled(true);
    Tick();
    EXPECT_EQ(probe->created, 1);
    EXPECT_EQ(stage->root()->numChildren(), 1);
}

TEST_F(WorldUIStageTest, AProbeShowsItsComponentWhileItsObjectIsActive) {
    SortedStage* stage = MakeStage();
    CountingProbe* probe = MakeProbe({0, 0, 0}, false);
    probe->SetOrder(7);
    probe->transform()->setEulerAngles({0, -90, 0});
    ASSERT_NE(probe->ui(), nullptr);  // on demand, although its object is inactive
    EXPECT_FALSE(probe->ui()->visible());
    EXPECT_EQ(probe->ui()->sortingOrder(), 7);
    // The object's turn of -90 degrees about y reads as 270 on the component, the same angle.
    EXPECT_NEAR(probe->ui()->rotation(), 270, 1e-3f);

    probe->gameObject()->SetActive(true);
    EXPECT_TRUE(probe->ui()->visible());
    Tick();
    EXPECT_EQ(probe->created, 1);  // starting finds it made
    probe->gameObject()->SetActive(false);
    EXPECT_FALSE(probe->ui()->visible());

    // Keeps the component alive so that it can be examined after its probe is destroyed.
    auto ui = probe->ui();
    engine::DestroyImmediate(probe->gameObject());
    EXPECT_TRUE(ui->isDisposed());
    EXPECT_EQ(stage->root()->numChildren(), 0);
}

TEST_F(WorldUIStageTest, FollowingAndBillboardProbesCarryTheirObjectsPlacement) {
    MakeStage();
    auto* follow = MakeProbe<FollowWorldUIProbe>({1, 2, 3});
    // The names must be set before the first Tick, in which the probe starts and creates its
    // component.
    follow->packageName = "Sample";
    follow->componentName = "Button";
    Tick();
    ASSERT_NE(follow->ui(), nullptr);
    follow->transform()->setPosition({4, 5, 6});
    Tick();
    ASSERT_TRUE(follow->ui()->worldPose().has_value());
    EXPECT_EQ(follow->ui()->worldPose()->position, Vector3(4, 5, 6));

    GameObject* camera = GameObject::Create("Camera");
    camera->setTag("MainCamera");
    camera->transform()->setEulerAngles({20, 30, 0});
    camera->AddComponent<engine::Camera>();
    auto* board = MakeProbe<BillboardWorldUIProbe>({0, 1, 0});
    board->packageName = "Sample";
    board->componentName = "Button";
    Tick();
    ASSERT_TRUE(board->ui()->worldPose().has_value());
    // The component's forward axis must match the camera's, tilt included, while its position
    // stays that of its own object.
    const Vector3 facing = board->ui()->worldPose()->rotation * Vector3::forward();
    EXPECT_LT(Vector3::Distance(facing, camera->transform()->forward()), 1e-4f);
    EXPECT_EQ(board->ui()->worldPose()->position, Vector3(0, 1, 0));
}

TEST_F(WorldUIStageTest, AProbeWithoutStageOrNamesMakesNothing) {
    CountingProbe* early = MakeProbe({0, 0, 0});
    engine::gui::test::LogCapture log;
    Tick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "found no world UI stage"));
    // Calling ui() creates on demand where it can, so it is asked while there is still no stage.
    EXPECT_EQ(early->ui(), nullptr);
    MakeStage();
    // The plain probe gets no names here, so it makes nothing even with a stage in place.
    auto* unnamed = MakeProbe<ZefWorldUIProbe>({0, 0, 0});
    Tick();
    EXPECT_EQ(unnamed->ui(), nullptr);
}

}  // namespace
}  // namespace ui::test
