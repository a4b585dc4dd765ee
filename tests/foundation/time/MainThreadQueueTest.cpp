#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "foundation/time/CodePipeline.h"
#include "foundation/time/SystemClock.h"
#include "foundation/time/ZefExectionQueue.h"
#include "foundation/time/ZefMainThreadDispatcher.h"

using namespace foundation;

namespace {
class QueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the test's thread the main one; posts from other threads are recognised by
        // comparison with it.
        CodePipeline::Init(std::this_thread::get_id());
        SystemClock::SetMonotonicSource([this] { return clock; });
    }
    void TearDown() override {
        CodePipeline::OnMainThreadUpdate();  // leftovers point at this fixture
        // The installed source captures this fixture and must be gone before the fixture is.
        SystemClock::SetMonotonicSource({});
        engine::Runtime::inst().Shutdown();
    }
    // An action that takes `cost` seconds of (fake) real time.
    Action Slow(int id, double cost) {
        return [this, id, cost] {
            ran.push_back(id);
            clock += cost;
        };
    }
    // Moved forward by the Slow actions alone, so an action with cost 0 takes no time at all.
    double clock = 100;
    std::vector<int> ran;
};
}  // namespace

TEST_F(QueueTest, EachFrameTakesActionsWithinItsBudget) {
    for (int i = 0; i < 7; ++i) CodePipeline::Push4Invoke(Slow(i, 0.006));
    CodePipeline::OnMainThreadUpdate();  // starts at 0, 0.006, 0.012 — the fourth would start at 0.018
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    // The budget begins again with each update: 3, 4 and 5 run here, and 6 is left for the third.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran.size(), 6u);
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran.size(), 7u);
    EXPECT_EQ(CodePipeline::pendingCount(), 0u);
}

TEST_F(QueueTest, HeadlessFramesTakeEveryWaitingActionAndLeaveTheOnesTheyPostForTheNext) {
    engine::Application::setHeadless(true);
    for (int i = 0; i < 5; ++i) CodePipeline::Push4Invoke(Slow(i, 0.5));
    CodePipeline::Push4Invoke([this] {
        ran.push_back(9);
        CodePipeline::Push4Invoke(Slow(10, 0));  // a later frame's, even with no budget
    });
    // Headless mode lifts the budget: five actions of 0.5 s run in one update. What an action
    // posts meanwhile still waits for the next one.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 9}));
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran.back(), 10);
    // The setting is global, so it is put back for the tests that follow.
    engine::Application::setHeadless(false);
}

TEST_F(QueueTest, OneSlowActionTakesTheWholeFrame) {
    CodePipeline::Push4Invoke(Slow(1, 0.5));
    CodePipeline::Push4Invoke(Slow(2, 0));
    // Time is checked between actions, not within one: the first runs to its end and the second
    // finds the budget used up.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(QueueTest, PostsFromOtherThreadsRunOnTheMainThreadAfterTheMainOnes) {
    std::thread::id mainId = std::this_thread::get_id();
    std::vector<bool> onMain;
    CodePipeline::Push4Invoke(Slow(0, 0));
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&, t] {
            EXPECT_FALSE(CodePipeline::isMainThread());
            for (int i = 0; i < 100; ++i)
                CodePipeline::Push4Invoke([&, t, i] {
                    ran.push_back(1000 * (t + 1) + i);
                    onMain.push_back(std::this_thread::get_id() == mainId);
                });
        });
    }
    for (auto& p : posters) p.join();
    CodePipeline::Push4Invoke(Slow(1, 0));
    CodePipeline::OnMainThreadUpdate();
    ASSERT_EQ(ran.size(), 402u);
    EXPECT_EQ(ran[0], 0);
    EXPECT_EQ(ran[1], 1);          // main-thread posts first, then the moved ones
    for (int t = 0; t < 4; ++t) {  // each thread's posts keep their order
        int last = -1;
        for (int v : ran)
            if (v / 1000 == t + 1) {
                EXPECT_GT(v % 1000, last);
                last = v % 1000;
            }
    }
    for (bool b : onMain) EXPECT_TRUE(b);
}

TEST_F(QueueTest, AFailingActionEndsTheFrameAndTheRestRunLater) {
    CodePipeline::Push4Invoke([] { throw std::runtime_error("bad"); });
    CodePipeline::Push4Invoke(Slow(7, 0));
    // The exception stays inside the update. The failed action is not tried again, as the next
    // update goes on with 7.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_TRUE(ran.empty());
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran, (std::vector<int>{7}));
}

TEST_F(QueueTest, ExecutionQueueDrainsEveryFrameThroughItsComponent) {
    engine::GameObject::Create("queue")->AddComponent<ZefExectionQueue>();
    EXPECT_TRUE(ZefExectionQueue::isMainThread());
    ZefExectionQueue::Enqueue(Slow(3, 0));
    ZefExectionQueue::Enqueue(nullptr);  // skipped
    // Joined at once, so 4 is certain to be queued after 3.
    std::thread([this] { ZefExectionQueue::Enqueue(Slow(4, 0)); }).join();
    engine::Runtime::inst().Tick(0.016f, 0);
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
}

TEST_F(QueueTest, DispatcherDropsActionsBeforeItsFirstFrame) {
    auto* d = engine::GameObject::Create("dispatcher")->AddComponent<ZefMainThreadDispatcher>();
    EXPECT_EQ(ZefMainThreadDispatcher::inst(), d);
    // inst() already answers at this point, but the action is dropped, not kept for later: the
    // final list has no 1.
    d->Enqueue(Slow(1, 0));
    engine::Runtime::inst().Tick(0.016f, 0);  // first frame: takes the dispatcher
    d->Enqueue(Slow(2, 0));
    engine::Runtime::inst().Tick(0.016f, 0);
    EXPECT_EQ(ran, (std::vector<int>{2}));
}
