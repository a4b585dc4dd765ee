#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/SingletonBase.h"
#include "foundation/core/SingletonMonoBase.h"

using namespace foundation;

namespace {
std::atomic<int> g_created{0};

class SlowService : public SingletonBase<SlowService> {
    // The constructor is private, so the base needs friendship to create the instance.
    friend class SingletonBase<SlowService>;
    SlowService() {
        ++g_created;
        // Keeps the constructor busy long enough for the eight threads to meet in the first inst()
        // call.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

class SceneOne : public SingletonMonoBase<SceneOne> {
    ENGINE_COMPONENT(SceneOne)
};

class Keeper : public SingletonMonoBase<Keeper> {
    ENGINE_COMPONENT(Keeper)
public:
    void Awake() override {
        // Set before the base Awake, so that the mode is already in force when the base handles
        // this instance.
        _isHegemony = true;
        SingletonMonoBase<Keeper>::Awake();
    }
};

void Frame() {
    engine::Runtime::inst().Tick(1.0f / 60.0f, 0.0f);
}

class SingletonTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Runtime::inst().Shutdown(); }
};
}  // namespace

TEST_F(SingletonTest, RacingFirstReadsMakeOneInstance) {
    g_created = 0;  // a case before may have made one, which the process reset took apart
    std::vector<std::thread> threads;
    std::vector<SlowService*> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &SlowService::inst(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_created.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, &SlowService::inst());
}

TEST_F(SingletonTest, NormalModeTheNewestWinsAndLeavesWhenDestroyed) {
    auto* a = engine::GameObject::Create("a")->AddComponent<SceneOne>();
    EXPECT_EQ(SceneOne::inst(), a);
    auto* bObj = engine::GameObject::Create("b");
    auto* b = bObj->AddComponent<SceneOne>();
    EXPECT_EQ(SceneOne::inst(), b);
    EXPECT_EQ(a->gameObject()->scene(), &engine::Runtime::inst().activeScene());
    engine::DestroyImmediate(bObj);
    // The older component is still alive but does not get its place back.
    EXPECT_EQ(SceneOne::inst(), nullptr);
}

TEST_F(SingletonTest, ExclusiveModeKeepsTheFirstAcrossSceneLoads) {
    engine::SceneManager::RegisterBuilder(
        "Level", [] { engine::GameObject::Create("later")->AddComponent<Keeper>(); });
    auto* firstObj = engine::GameObject::Create("first");
    engine::Ref<Keeper> first(firstObj->AddComponent<Keeper>());
    EXPECT_EQ(Keeper::inst(), first.get());
    EXPECT_EQ(firstObj->scene(), &engine::Runtime::inst().persistentScene());

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level"));
    Frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::inst(), first.get());
    int keepers = 0;
    for (auto& g : engine::Runtime::inst().objects())
        if (g->GetComponent<Keeper>()) ++keepers;
    EXPECT_EQ(keepers, 1);  // the later one destroyed its own object
}
