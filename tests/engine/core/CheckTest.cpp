/*
 * Death tests for ENGINE_CHECK and for engine calls that must fail through it. Broken rules go
 * inside EXPECT_DEATH, which runs the statement in a child process and matches what the child
 * wrote to stderr, so the parent survives and goes on to the calls that must pass. Objects made in
 * the parent are cleared by the fixture after each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gui/Stage.h"

using namespace engine;

namespace {
class CheckDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Check::aborts()) GTEST_SKIP() << "a release build logs broken checks instead";
        // The guard's cases start a thread; the child must not inherit a half-forked one.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    // EXPECT_DEATH ends only the child, so objects the parent created are still alive here and
    // would carry over into the next case.
    void TearDown() override { Runtime::inst().Shutdown(); }
};

// Joining before returning makes the call finish or abort within the death statement; if the call
// passes, this returns normally and EXPECT_DEATH fails.
void OnAWorker(const std::function<void()>& call) {
    std::thread(call).join();
}
}  // namespace

TEST_F(CheckDeathTest, ABrokenCheckAbortsNamingItsFileLineAndWhatBroke) {
    EXPECT_DEATH(ENGINE_CHECK(1 + 1 == 3, "sums"),
                 R"(CheckTest\.cpp:[0-9]+: check failed: 1 \+ 1 == 3 \(sums\))");
    // The macro also yields the outcome as a value, so callers can branch on it.
    EXPECT_TRUE(ENGINE_CHECK(1 + 1 == 2, "sums"));
}

TEST_F(CheckDeathTest, TheMainThreadsEntryPointsRefuseAWorker) {
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Created on the main thread, so in the two destruction cases the calling thread is the only
    // rule broken.
    GameObject* existing = GameObject::Create("existing", nullptr);
    const std::vector<Case> cases{
        {"object creation", [] { GameObject::Create("from a worker", nullptr); }},
        {"object destruction", [existing] { Destroy(existing); }},
        {"immediate destruction", [existing] { Runtime::inst().DestroyImmediate(existing); }},
        {"the UI stage's update", [] { gui::Stage::inst().Update(0.016f, 0.016f); }},
        {"a preference write", [] { PlayerPrefs::SetInt("Coin", 5); }},
        {"a preference flush", [] { PlayerPrefs::Save(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(OnAWorker(c.call), "check failed: .*called off the main thread");
    }
    // On the main thread the same calls pass.
    EXPECT_NE(GameObject::Create("from the main thread", nullptr), nullptr);
}

TEST_F(CheckDeathTest, AParentCycleIsAFaultNotASilentRefusal) {
    Transform* root = GameObject::Create("root", nullptr)->transform();
    Transform* child = GameObject::Create("child", root)->transform();
    EXPECT_DEATH(root->SetParent(child), "a transform set under itself or its own child");
    EXPECT_DEATH(root->SetParent(root), "a transform set under itself or its own child");
    child->SetParent(nullptr);  // a legal move still passes
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(CheckDeathTest, ASecondRegistrationUnderOneComponentNameIsAFault) {
    // Both in the dying process: the registry lives as long as the process, which runs more cases.
    EXPECT_DEATH(
        {
            if (ComponentRegistry::Add("CheckTestDuplicate", {}))
                ComponentRegistry::Add("CheckTestDuplicate", {});
        },
        "a component type registered twice");
}
