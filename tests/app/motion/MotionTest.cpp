/*
 * Runs the motion components through whole engine frames and compares where their transforms end
 * up. Each case creates objects, starts a follow, move or turn, and then calls Run, which is what
 * makes time pass for tweens and per-frame updates. Both the tweens and the runtime are
 * process-wide singletons, so TearDown empties them between cases.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "app/motion/LookAtTarget.h"
#include "app/motion/Mover.h"
#include "app/motion/PositionFollower.h"
#include "app/motion/Rotater.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

using namespace app;
using engine::Ease;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
class MotionTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Tweens go before the runtime shuts down, so none is left working on an object that is
        // gone.
        engine::TweenManager::inst().Clear();
        engine::Runtime::inst().Shutdown();
    }
    static void Run(float seconds, float dt = 0.02f) {
        // The small margin absorbs rounding in the summed steps: 0.1 s at 0.02 s gives five ticks,
        // not a sixth when the sum lands just under 0.1.
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Runtime::inst().Tick(dt, 0);
    }
};
}  // namespace

TEST_F(MotionTest, AFollowerKeepsItsOffsetAndANullTargetDoesNothing) {
    auto* target = GameObject::Create("ball")->transform();
    auto* g = GameObject::Create("camera");
    g->transform()->setPosition({0, 10, -5});
    auto* f = g->AddComponent<PositionFollower>();
    Run(0.1f);
    EXPECT_EQ(g->transform()->position(), Vector3(0, 10, -5));
    // The offset is taken here, while the target is still at the origin: (0, 10, -5). With the
    // target at (3, -2, 0) the follower then belongs at (3, 8, -5).
    f->SetTarget(target);
    target->setPosition({3, -2, 0});
    Run(0.02f);
    EXPECT_EQ(g->transform()->position(), Vector3(3, 8, -5));
    engine::DestroyImmediate(target->gameObject());
    Run(0.02f);  // a target that is gone stops the following
    EXPECT_EQ(g->transform()->position(), Vector3(3, 8, -5));
}

TEST_F(MotionTest, MovingToATargetFollowsItWhileItMoves) {
    auto* target = GameObject::Create("target")->transform();
    target->setPosition({10, 0, 0});
    auto* m = GameObject::Create("mover")->AddComponent<Mover>();
    bool over = false;
    m->MoveTo(target, 1.0f, Ease::Linear, [&] { over = true; });
    Run(0.5f);
    EXPECT_NEAR(m->transform()->position().x, 5.0f, 0.05f);
    // Moved halfway through the tween; the mover must end at 20, not at the 10 it started out for.
    target->setPosition({20, 0, 0});
    // Makes 1.02 s in all, one frame past the duration, so rounding cannot leave the move
    // unfinished.
    Run(0.52f);
    EXPECT_TRUE(over);
    EXPECT_NEAR(m->transform()->position().x, 20.0f, 1e-3f);
}

TEST_F(MotionTest, AMoveWhoseTargetIsDestroyedEndsWhereItWasLastSeenAndCallsBack) {
    auto* target = GameObject::Create("target")->transform();
    target->setPosition({10, 0, 0});
    auto* m = GameObject::Create("mover")->AddComponent<Mover>();
    bool over = false;
    m->MoveTo(target, 1.0f, Ease::Linear, [&] { over = true; });
    Run(0.3f);
    target->setPosition({20, 0, 0});
    // One frame lets the mover see the new position before the target is destroyed; without it the
    // last seen x would be 10.
    Run(0.02f);
    engine::DestroyImmediate(target->gameObject());
    Run(1.0f);
    EXPECT_TRUE(over);
    EXPECT_NEAR(m->transform()->position().x, 20.0f, 1e-3f);
}

TEST_F(MotionTest, MovesToAPointAndAlongAPath) {
    auto* m = GameObject::Create("mover")->AddComponent<Mover>();
    int over = 0;
    m->MoveTo(Vector3(0, 4, 0), 0.2f, Ease::OutQuad, [&] { ++over; });
    Run(0.22f);
    EXPECT_EQ(m->transform()->position(), Vector3(0, 4, 0));
    std::vector<Vector3> path{{0, 4, 4}, {4, 4, 4}};
    m->MoveToByCurvePath(path, engine::PathType::CatmullRom, 0.4f, Ease::Linear, [&] { ++over; });
    Run(0.42f);
    EXPECT_LT(Vector3::Distance(m->transform()->position(), {4, 4, 4}), 1e-3f);
    EXPECT_EQ(over, 2);
}

TEST_F(MotionTest, TurnListenersAreCalledOnceThenCleared) {
    auto* r = GameObject::Create("turner")->AddComponent<Rotater>();
    int heard = 0;
    // The key gives the callable an identity, which RemoveRotateOver needs to find it again, as
    // lambdas cannot be compared.
    foundation::Action ear = foundation::Callee<void()>::Keyed(&heard, [&heard] { ++heard; });
    // Listeners may be added from another thread; joining makes sure this one is in place before
    // the turn starts.
    std::thread([&] { r->AddRotateOver(ear); }).join();
    r->RotateTo(Quaternion::Euler(0, 90, 0), 0.2f, Ease::Linear);
    Run(0.22f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(r->transform()->rotation() == Quaternion::Euler(0, 90, 0));
    r->RotateTo(Quaternion::Euler(0, 0, 0), 0.2f, Ease::Linear);
    Run(0.22f);
    EXPECT_EQ(heard, 1);  // one-shot

    auto* target = GameObject::Create("target")->transform();
    target->setRotation(Quaternion::Euler(0, 180, 0));
    r->AddRotateOver(ear);
    // Removed before the turn ends, so `heard` stays at the 1 from the first turn.
    r->RemoveRotateOver(ear);
    r->RotateTo(target, 0.2f, Ease::Linear);
    Run(0.22f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(r->transform()->rotation() == target->rotation());
}

TEST_F(MotionTest, LookAtTargetKeepsFacingItsTarget) {
    auto* target = GameObject::Create("target")->transform();
    target->setPosition({0, 0, 10});
    auto* look = GameObject::Create("bubble")->AddComponent<LookAtTarget>();
    look->LookAt(target, Vector3::up(), 0.2f);
    EXPECT_EQ(look->target(), nullptr);  // stored once the turn is done
    Run(0.22f);
    EXPECT_EQ(look->target(), target);
    // With the turn done, facing is corrected within a single frame: a target on the x axis gives
    // a forward of (1, 0, 0).
    target->setPosition({10, 0, 0});
    Run(0.02f);
    EXPECT_LT(Vector3::Distance(look->transform()->forward(), {1, 0, 0}), 1e-3f);
}
