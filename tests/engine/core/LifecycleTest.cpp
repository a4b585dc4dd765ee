/*
 * Tests the order of component hooks and the lifetime of objects by driving the runtime one frame
 * at a time. Cases attach a Recorder, whose hooks append to a shared event list, then run frames
 * and compare what was recorded, so a hook that is missing, repeated or out of order shows up.
 * Awake and OnEnable run during AddComponent on an active object, while Start waits for a frame.
 * The fixture empties the list before each case and shuts the runtime down after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
std::vector<std::string> g_events;

// On an active object Awake and OnEnable have already run when AddComponent returns, so an id set
// on its result shows only in later events.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::string id = "r";
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override { g_events.push_back(id + ".Update"); }
    void LateUpdate() override { g_events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

void Frame() {
    Runtime::inst().Tick(1.0f / 60.0f, 0.0f);
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override { Runtime::inst().Shutdown(); }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    GameObject* g = GameObject::Create("a");
    g->AddComponent<Recorder>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                  "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoMissing) {
    GameObject* g = GameObject::Create("a");
    Ref<Recorder> r(g->AddComponent<Recorder>());
    Frame();
    // Drops the events of creation and the first frame, leaving just what the frame with the
    // pending destroy records.
    g_events.clear();
    Destroy(g);
    EXPECT_TRUE(r);  // still alive until the frame ends
    Frame();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r == nullptr);
    // The frame still ran its Update before the deferred destroy.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateRemovesTheSubtreeNow) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Ref<GameObject> childRef(child);
    child->AddComponent<Recorder>()->id = "child";
    // Taken with both objects alive, so the drop of two covers parent and child.
    size_t before = Runtime::inst().liveObjectCount();
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Runtime::inst().liveObjectCount(), before - 2);
    EXPECT_EQ(g_events.back(), "child.OnDestroy");
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivation) {
    GameObject* parent = GameObject::Create("p");
    // Switched off before the child exists, so the Recorder is added under an inactive parent and
    // AddComponent does not run Awake.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    EXPECT_TRUE(g_events.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    // Off and on again with no frame between still gives one OnDisable and one OnEnable, and Start
    // does not run again.
    parent->SetActive(false);
    parent->SetActive(true);
    Frame();
    // Awake and Start once; enable/disable on every switch.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                        "r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    GameObject* g = GameObject::Create("a");
    Recorder* r = g->AddComponent<Recorder>();
    // Start has not run yet at this point; it stays due until a frame in which the component is
    // enabled.
    r->setEnabled(false);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    g_events.clear();
    r->setEnabled(true);
    Frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentDestroyedDuringUpdateOfAnotherIsSkipped) {
    struct Killer : Component {
        ENGINE_COMPONENT(Killer)
        Ref<Component> victim;
        void Update() override { DestroyImmediate(victim.get()); }
    };
    GameObject* a = GameObject::Create("a");
    Killer* k = a->AddComponent<Killer>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>()->id = "victim";
    k->victim = Ref<Component>(b->GetComponent<Recorder>());
    // The killer has to update before the victim, since otherwise victim.Update would be recorded
    // ahead of the destruction.
    Frame();
    for (const std::string& e : g_events) EXPECT_NE(e, "victim.Update");
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    struct Stepper : Component {
        ENGINE_COMPONENT(Stepper)
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Stepper* s = GameObject::Create("s")->AddComponent<Stepper>();
    for (int i = 0; i < 60; ++i) Frame();  // one second at 50 Hz
    // Adding 1/60 sixty times in floating point may land just short of or past a second, which can
    // shift the last step, hence the tolerance of one.
    EXPECT_NEAR(s->steps, 50, 1);
    Time::setTimeScale(0.0f);
    int before = s->steps;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(s->steps, before);
    // The scale is set by a static call and belongs to no object of this case, so it is put back.
    Time::setTimeScale(1.0f);
}
