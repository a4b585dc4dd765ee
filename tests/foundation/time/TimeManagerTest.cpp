/*
 * Drives the timer service with hand-fed time steps and checks which callbacks fire, in what
 * order, and which timers are left. Most tests call TimeManager::Update directly; the time scale
 * and Core tests go through the engine's Tick instead. Firings are recorded in the global g_fired
 * list, mostly by Owner::Tick. The service, the time scale and the runtime are shared by the whole
 * process, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/time/Core.h"
#include "foundation/time/TimeManager.h"

using namespace foundation;

namespace {
std::vector<std::string> g_fired;

// The errors logged while the timers advance by `seconds`.
int ErrorsLoggedByAnUpdateOf(float seconds) {
    int errors = 0;
    int listener = engine::Log::AddListener([&](engine::LogLevel l, std::string_view) {
        if (l == engine::LogLevel::Error) ++errors;
    });
    TimeManager::Update(seconds);
    // The listener writes to a local by reference, so it has to be gone before this function
    // returns.
    engine::Log::RemoveListener(listener);
    return errors;
}

struct Owner {
    std::string id;
    void Tick() { g_fired.push_back(id); }
};

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeManager::ClearInvoke();
        g_fired.clear();
    }
    void TearDown() override {
        // Timers still pending may point at Owners or locals of the finished test body, so they
        // are dropped before anything can advance the service again.
        TimeManager::ClearInvoke();
        // The scale is global: left at 0 by a test that failed halfway, it would freeze the timers
        // of the next one.
        engine::Time::setTimeScale(1);
        engine::Runtime::inst().Shutdown();
    }
    // Advances the service in steps of dt for `seconds`; the playing time of every firing.
    std::vector<float> RunFor(float seconds, float dt) {
        std::vector<float> at;
        size_t seen = g_fired.size();
        // t adds up rounding errors; without the margin a sum that ends just under `seconds` would
        // run one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            TimeManager::Update(dt);
            // Each new firing is stamped with the time after the step, so a recorded time can be
            // up to one dt later than the moment the timer was due.
            for (; seen < g_fired.size(); ++seen) at.push_back(TimeManager::GetPlayingTime());
        }
        return at;
    }
};
}  // namespace

TEST_F(TimeManagerTest, RepeatCountFiresThatOftenThenTheTimerIsGone) {
    Owner o{"o"};
    uint32_t id = TimeManager::Add(1.0f, Action(&o, &Owner::Tick), 3);
    float start = TimeManager::GetPlayingTime();
    auto at = RunFor(5, 0.1f);
    ASSERT_EQ(at.size(), 3u);
    // Firings are expected at 1, 2 and 3 s; the tolerance is one 0.1 s step plus a little
    // rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i] - start, static_cast<float>(i) + 1.0f, 0.11f);
    EXPECT_EQ(TimeManager::Find(id), nullptr);
    EXPECT_FALSE(TimeManager::Remove(id));
}

TEST_F(TimeManagerTest, ZeroRepeatsFiresUntilRemoved) {
    Owner o{"o"};
    uint32_t id = TimeManager::Add(1.0f, Action(&o, &Owner::Tick), 0);
    // 0.25 is exact in binary, so 40 steps add up to 10 s without rounding and the count can be
    // compared exactly.
    RunFor(10, 0.25f);
    EXPECT_EQ(g_fired.size(), 10u);
    EXPECT_TRUE(TimeManager::Remove(id));
    RunFor(3, 0.25f);
    EXPECT_EQ(g_fired.size(), 10u);
}

TEST_F(TimeManagerTest, NothingAdvancesWhileTheTimeScaleIsZero) {
    Owner o{"o"};
    TimeManager::Add(0.5f, Action(&o, &Owner::Tick), true);
    engine::Runtime::inst().Tick(0.1f, 0);  // Core exists since Add and drives the service
    float before = TimeManager::GetPlayingTime();
    engine::Time::setTimeScale(0);
    for (int i = 0; i < 30; ++i) engine::Runtime::inst().Tick(0.1f, 0);
    EXPECT_TRUE(g_fired.empty());
    // Exact equality is meant: with the scale at 0 not even a tiny amount may be added.
    EXPECT_EQ(TimeManager::GetPlayingTime(), before);
    engine::Time::setTimeScale(1);
    for (int i = 0; i < 5; ++i) engine::Runtime::inst().Tick(0.1f, 0);
    // At most 0.6 s of scaled time has passed, enough for one 0.5 s interval but not for two.
    EXPECT_EQ(g_fired.size(), 1u);
}

TEST_F(TimeManagerTest, ALongFrameFiresOnceAndAgainInTheNextFrame) {
    Owner o{"o"};
    // The bool asks for a looping timer; it is not taken as a repeat count of 1, as the second
    // firing shows.
    uint32_t id = TimeManager::Add(1.0f, Action(&o, &Owner::Tick), true);
    TimeManager::Update(2.5f);
    EXPECT_EQ(g_fired.size(), 1u);
    // curTime reads 0 although the timer fires again only 0.016 s later, so this field alone does
    // not tell how soon a timer is due.
    EXPECT_EQ(TimeManager::Find(id)->curTime, 0.0f);
    TimeManager::Update(0.016f);
    EXPECT_EQ(g_fired.size(), 2u);
    TimeManager::Update(0.5f);
    // 3.016 s have passed in total, three whole intervals, yet there are two firings: missed
    // intervals are not made up one by one.
    EXPECT_EQ(g_fired.size(), 2u);
}

TEST_F(TimeManagerTest, ACallbackRemovingItsOwnTimerLeavesTheOtherFirings) {
    Owner a{"a"}, c{"c"};
    // Captured by reference because the id is known only once Add has returned; the callback reads
    // it later, during Update.
    uint32_t self = 0;
    TimeManager::Add(1.0f, Action(&a, &Owner::Tick), true);
    self = TimeManager::Add(
        1.0f,
        [&self] {
            g_fired.push_back("b");
            TimeManager::Remove(self);
        },
        true);
    TimeManager::Add(1.0f, Action(&c, &Owner::Tick), true);
    TimeManager::Update(1.0f);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"a", "b", "c"}));
    TimeManager::Update(1.0f);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
}

TEST_F(TimeManagerTest, RemoveByCallbackCountsAndRemovesOneOrAll) {
    Owner o{"o"}, other{"x"};
    for (int i = 0; i < 3; ++i)
        TimeManager::Add(1.0f + static_cast<float>(i), Action(&o, &Owner::Tick), true);
    TimeManager::Add(1.0f, Action(&other, &Owner::Tick), true);
    // The result is the number of matching timers, not of removed ones: three match, but with
    // false just one goes, leaving 3 of 4. Actions built separately from the same object and
    // method count as equal.
    EXPECT_EQ(TimeManager::Remove(Action(&o, &Owner::Tick), false), 3);
    EXPECT_EQ(TimeManager::Count(), 3u);
    EXPECT_EQ(TimeManager::Remove(Action(&o, &Owner::Tick), true), 2);
    EXPECT_EQ(TimeManager::Count(), 1u);
    EXPECT_EQ(TimeManager::Remove(Action(&o, &Owner::Tick), true), 0);
}

TEST_F(TimeManagerTest, RemoveByOwner) {
    Owner o{"o"};
    int ownerA = 0, ownerB = 0;
    TimeManager::Add(1.0f, Action(&o, &Owner::Tick), true, &ownerA);
    TimeManager::Add(2.0f, Action(&o, &Owner::Tick), 2, &ownerA);
    TimeManager::Add(1.0f, Action(&o, &Owner::Tick), true, &ownerB);
    TimeManager::Add(1.0f, Action(&o, &Owner::Tick), true);
    // The cast selects the overload that takes an owner. A null owner matches nothing, not even
    // the last timer, which was added without one.
    TimeManager::Remove(static_cast<const void*>(nullptr));
    EXPECT_EQ(TimeManager::Count(), 4u);
    TimeManager::Remove(&ownerA);
    EXPECT_EQ(TimeManager::Count(), 2u);
}

TEST_F(TimeManagerTest, AFailingCallbackLosesItsTimersAndTheOthersGoOn) {
    Owner o{"o"};
    // The key gives the lambda an identity, so both timers below hold the same callback. When the
    // 1 s timer throws, the 5 s one is dropped too, though it was not due.
    Action bad = Callee<void()>::Keyed(this, [] { throw std::runtime_error("boom"); });
    TimeManager::Add(1.0f, bad, true);
    TimeManager::Add(5.0f, bad, true);
    TimeManager::Add(1.0f, Action(&o, &Owner::Tick), true);
    EXPECT_EQ(ErrorsLoggedByAnUpdateOf(1.0f), 1);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"o"}));
    EXPECT_EQ(TimeManager::Count(), 1u);
}

TEST_F(TimeManagerTest, AScheduledCallableFiresOnceAndGoesByItsIdOrItsOwner) {
    int owner = 0;
    std::string heard;
    std::string word = "a word too long to be kept in a string's own bytes";
    TimeManager::Schedule(
        1.0f, [&heard, word] { heard += word; }, &owner);
    const uint32_t byId = TimeManager::Schedule(1.0f, [&heard] { heard += "!"; });
    // Scheduled callables are not reachable through an empty Action: nothing matches, and all of
    // them stay until removed by id or owner.
    EXPECT_EQ(TimeManager::Remove(Action(), true), 0);
    TimeManager::Schedule(
        1.0f, [&heard] { heard += "?"; }, &owner);
    EXPECT_TRUE(TimeManager::Remove(byId));
    TimeManager::Update(0.5f);
    EXPECT_EQ(heard, "");
    TimeManager::Update(0.5f);
    // Both remaining callables were due in the same update and ran in the order they were
    // scheduled; the \"!\" one had been removed by its id.
    EXPECT_EQ(heard, word + "?");
    EXPECT_EQ(TimeManager::Count(), 0u);
    TimeManager::Schedule(
        1.0f, [&heard] { heard += "late"; }, &owner);
    TimeManager::Remove(&owner);
    TimeManager::Update(2.0f);
    EXPECT_EQ(heard, word + "?");
}

TEST_F(TimeManagerTest, AFailingScheduledCallableIsLoggedAndTheOthersGoOn) {
    Owner o{"o"};
    TimeManager::Schedule(1.0f, [] { throw std::runtime_error("boom"); });
    TimeManager::Add(1.0f, Action(&o, &Owner::Tick), true);
    EXPECT_EQ(ErrorsLoggedByAnUpdateOf(1.0f), 1);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"o"}));
    EXPECT_EQ(TimeManager::Count(), 1u);
}

TEST_F(TimeManagerTest, ATimerWithoutACallbackFiresAsNothing) {
    // Both timers are one-shot. Having nothing to call must neither fail nor keep them from
    // expiring, so the count drops to 0.
    TimeManager::Add(1.0f, Action());
    TimeManager::Schedule(1.0f, nullptr);
    TimeManager::Update(1.0f);
    EXPECT_EQ(TimeManager::Count(), 0u);
}

TEST_F(TimeManagerTest, CallLaterFiresAtTheNextFrame) {
    Owner o{"o"};
    TimeManager::CallLater(Action(&o, &Owner::Tick));
    TimeManager::Update(1.0f / 60);
    EXPECT_EQ(g_fired.size(), 1u);
    EXPECT_EQ(TimeManager::Count(), 0u);
}

TEST_F(TimeManagerTest, OneCoreDrivesTheServiceAndSurvivesSceneLoads) {
    Core* core = Core::Ensure();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->IsMainThread());
    EXPECT_EQ(core->gameObject()->scene(), &engine::Runtime::inst().persistentScene());
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("another core"));
    second->AddComponent<Core>();
    engine::Runtime::inst().Tick(0.1f, 0);
    EXPECT_EQ(Core::inst(), core);
    // The duplicate's whole game object is destroyed, not just its component, and the Ref to it
    // then tests as empty.
    EXPECT_FALSE(second);
}
