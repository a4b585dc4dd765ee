/*
 * Tests the life of a worker on a rope: it descends from the platform to the top room's roof,
 * strikes there, moves down when the room breaks, and climbs back or dies. The tests steer this
 * through the gap between platform and roof, because a worker can hang no farther than the attack
 * distance of 10 below the platform. Frames are run by hand between the steps, so the state is
 * checked at known moments. The rope's segments, pose and freezing are tested on the same workers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/audio/AudioManager.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/flow/GameManager.h"
#include "game/platform/ChainSawWorker.h"
#include "game/platform/HumanKiller.h"
#include "game/platform/HumanKillerTrigger.h"
#include "game/platform/RopeWorker.h"
#include "game/platform/WorkPlatform.h"
#include "game/platform/WorkerRope.h"

using engine::Vector3;

namespace {

class RopeWorkerTest : public PlatformWorld {
protected:
    Game::RopeWorker* Make(Game::EnumWorkerType type = Game::EnumWorkerType::DrillWorker) {
        platform->GenerateWorker(type);
        // Takes the newest entry of the rope worker list, so it suits only types that the platform
        // puts there. A type that is not a RopeWorker gives null.
        return dynamic_cast<Game::RopeWorker*>(platform->ropeWorkers().back().get());
    }
    // Puts the platform `gap` above the top room's roof and keeps it there.
    void HoldAbove(float gap) {
        // Disabling the component stops the platform from sinking on its own; otherwise the gap
        // would shrink during the frames that follow. A test that needs it to move again has to
        // enable it.
        platform->setEnabled(false);
        Vector3 p = platform->transform()->position();
        platform->transform()->setPosition(Vector3(p.x, RoofHeight() + gap, p.z));
    }
    float PlatformY() const { return platform->transform()->position().y; }
    // A worker standing on the top room's roof.
    Game::RopeWorker* Working(Game::EnumWorkerType type = Game::EnumWorkerType::DrillWorker) {
        // Ten is exactly the attack distance, so the worker's lowest point is the roof itself.
        // With a larger gap it would hang in the air and CanAttack would stay false.
        HoldAbove(10.0f);
        Game::RopeWorker* w = Make(type);
        Tick(30);
        EXPECT_TRUE(w->CanAttack);
        return w;
    }
    Game::WorkerRope* RopeOf(Game::RopeWorker* w) { return w->GetComponentInChildren<Game::WorkerRope>(); }
};

}  // namespace

TEST_F(RopeWorkerTest, HangsAtMostTheAttackDistanceBelowUntilThePlatformComesDown) {
    StartLevel();
    // The lowest point is the gap less 10: a gap of 30 leaves the worker 20 above the roof, 15
    // leaves it 5 above, and 10 lets it land.
    HoldAbove(30.0f);
    Game::RopeWorker* worker = Make();
    const Vector3 start = worker->transform()->position();
    Tick(60);
    const float roof = RoofHeight();
    EXPECT_NEAR(worker->transform()->position().y, roof + 20.0f, 1e-3f);
    EXPECT_FALSE(worker->CanAttack);
    HoldAbove(15.0f);
    Tick(40);
    EXPECT_NEAR(worker->transform()->position().y, roof + 5.0f, 1e-3f);
    EXPECT_FALSE(worker->CanAttack);
    HoldAbove(10.0f);
    Tick(30);
    const Vector3 end = worker->transform()->position();
    EXPECT_NEAR(end.y, roof, 1e-4f);
    // The way down is vertical, so x and z have to be those it started with.
    EXPECT_FLOAT_EQ(end.x, start.x);
    EXPECT_FLOAT_EQ(end.z, start.z);
    EXPECT_TRUE(worker->CanAttack);
    // On landing the worker becomes a child of the room, and its killer part is switched on only
    // now.
    EXPECT_EQ(worker->transform()->parent(), TopRoom()->transform());
    EXPECT_TRUE(worker->GetComponent<Game::HumanKiller>()->isActive);
}

TEST_F(RopeWorkerTest, AfterItsRoomBreaksItGoesStraightDownToTheNextRoofEvenOutsideItsFootprint) {
    StartLevel();
    Game::RopeWorker* worker = Working();
    // Step out beyond the rooms' footprint (10 wide): the way down stays vertical.
    Vector3 p = worker->transform()->position();
    worker->transform()->setPosition(Vector3(7.5f, p.y, p.z));
    TopRoom()->Die();
    // One frame is enough for the worker to notice that its room is gone, let go and choose the
    // next roof.
    Tick();
    EXPECT_FALSE(worker->CanAttack);
    EXPECT_EQ(worker->transform()->parent(), Game::RopeWorker::ropeParent());
    EXPECT_FALSE(worker->GetComponent<Game::HumanKiller>()->isActive);
    // The new target keeps the worker's own x of 7.5 rather than being pulled back over the room,
    // whose edge is at 5.
    EXPECT_FLOAT_EQ(worker->attackTargetPos().x, 7.5f);
    EXPECT_FLOAT_EQ(worker->attackTargetPos().y, RoofHeight());
    // The roof is now one room lower, so the platform has to follow; from its old height the
    // worker could not reach it.
    HoldAbove(10.0f);
    Tick(60);
    const Vector3 end = worker->transform()->position();
    EXPECT_FLOAT_EQ(end.x, 7.5f);
    EXPECT_FLOAT_EQ(end.z, p.z);
    EXPECT_NEAR(end.y, RoofHeight(), 1e-4f);
    EXPECT_TRUE(worker->CanAttack);
}

TEST_F(RopeWorkerTest, StrikesHitOnlyWhileWorkingWithTheirKindsBonus) {
    // Stored before the level starts, so the count of destroyed rooms is in place whenever the
    // workers look it up.
    engine::PlayerPrefs::SetInt(Game::GameManager::DESTROY_ROOM_COUNT, 2);
    StartLevel();
    struct Case {
        Game::EnumWorkerType type;
        int damage;  // record damage + bonus of 2 destroyed rooms
    } cases[] = {
        {Game::EnumWorkerType::DrillWorker, 5 + 2},
        {Game::EnumWorkerType::ChainSawWorker, 4 + 0},
        {Game::EnumWorkerType::HammerWorker, 9 + 6},
    };
    // At a gap of 30 the worker is out of reach, so a strike sent to it must not cost the room
    // anything.
    HoldAbove(30.0f);
    Game::RopeWorker* hanging = Make();
    Tick(5);
    const int before = TopRoom()->curHp();
    hanging->gameObject()->SendMessage("Attack");
    EXPECT_EQ(TopRoom()->curHp(), before);
    for (const Case& c : cases) {
        Game::RopeWorker* w = Working(c.type);
        // Read after Working has run its frames and with no frame before the second reading, so
        // the difference is this one strike, whatever the other workers did earlier.
        const int hp = TopRoom()->curHp();
        w->gameObject()->SendMessage("Attack");
        EXPECT_EQ(hp - TopRoom()->curHp(), c.damage) << static_cast<int>(c.type);
        HoldAbove(30.0f);
    }
}

TEST_F(RopeWorkerTest, ReturningItLetsGoAndClimbsToThePlatform) {
    StartLevel();
    Game::RopeWorker* worker = Working();
    // Letting go takes effect in the call itself: the checks below run before any frame.
    worker->StartReturn();
    EXPECT_FALSE(worker->CanAttack);
    EXPECT_EQ(worker->target(), nullptr);
    EXPECT_EQ(worker->transform()->parent(), platform->transform());
    const float start = worker->transform()->position().y;
    Tick(15);
    // Fifteen frames are a quarter of a second, so climbing 5 means a speed of 20 per second.
    EXPECT_NEAR(worker->transform()->position().y - start, 5.0f, 1e-3f);
    // The platform is held 10 above the roof, so 5 remain and these 30 frames are more than
    // enough.
    Tick(30);
    const float y = worker->transform()->position().y;
    EXPECT_GE(y, PlatformY());
    // The climb ends in the first frame at or above the platform, so it may overshoot by less than
    // one frame's step, 20 / 60.
    EXPECT_LT(y, PlatformY() + 20.0f / 60.0f + 1e-3f);
    // Aboard, it no longer touches anything.
    EXPECT_FALSE(worker->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(RopeWorkerTest, AKillerTouchKillsOnlyWhileWorking) {
    StartLevel();
    // Makes a body that touches but is not moved by physics: kinematic and without gravity, it
    // stays where it is put until the contact is noticed.
    auto killer = [&](Vector3 at) {
        engine::GameObject* g = engine::GameObject::Create("Killer");
        g->transform()->setPosition(at);
        auto* body = g->AddComponent<engine::Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
        g->AddComponent<engine::BoxCollider>();
        g->AddComponent<Game::HumanKillerTrigger>();
        return g;
    };
    HoldAbove(30.0f);
    Game::RopeWorker* moving = Make();
    Tick(30);
    // Placed 2 above the worker's feet, so it lies within the body and not at its edge. The worker
    // is still hanging, so the touch has to be without effect.
    killer(moving->transform()->position() + Vector3(0, 2, 0));
    Tick(5);
    EXPECT_FALSE(moving->IsDie());

    // Working brings the platform down to 10 and makes a second worker, which stands on the roof,
    // well below the first killer.
    Game::RopeWorker* working = Working();
    killer(working->transform()->position() + Vector3(0, 2, 0));
    Tick(5);
    EXPECT_TRUE(working->IsDie());
    EXPECT_FALSE(working->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(RopeWorkerTest, AfterTheBallIsReleasedTheRopesShortenWhileThePlatformRisesAwayAndNothingPilesUp) {
    StartLevel();
    std::vector<Game::RopeWorker*> workers{Working(), Make(), Make()};
    Tick(30);
    // HoldAbove had switched the platform off; without this it would not rise after the release.
    platform->setEnabled(true);
    std::vector<size_t> segments;
    // Each rope's length before the release is its upper limit for the whole minute: ropes may
    // shorten but not grow.
    for (Game::RopeWorker* w : workers) segments.push_back(RopeOf(w)->segments().size());
    platform->ReleaseIronBall();
    const float released = PlatformY();
    const size_t live = engine::Runtime::inst().liveObjectCount();
    // Checking every second catches objects that pile up for a while and are gone again by the
    // end.
    for (int second = 1; second <= 60; ++second) {
        RunFor(1.0f);
        SCOPED_TRACE(second);
        for (size_t i = 0; i < workers.size(); ++i)
            EXPECT_LE(RopeOf(workers[i])->segments().size(), segments[i]);
        const size_t now = engine::Runtime::inst().liveObjectCount();
        // The number of live objects may drift by a twentieth either way; segments or effects left
        // behind each frame would soon exceed that.
        EXPECT_LE(now, live + live / 20);
        EXPECT_GE(now, live - live / 20);
    }
    // Without this, a platform that stood still would pass all the checks above.
    EXPECT_GT(PlatformY(), released + 1000.0f);  // it did rise away
    for (Game::RopeWorker* w : workers) EXPECT_GE(w->transform()->position().y, PlatformY() - 1e-3f);
}

TEST_F(RopeWorkerTest, SegmentsCoverTheRopeWithAShorterLastOne) {
    StartLevel();
    HoldAbove(30.0f);
    Game::RopeWorker* worker = Make();
    Game::WorkerRope* rope = RopeOf(worker);
    const float platformY = PlatformY();
    // Segments are 2 long; the pivot sits 3 above the worker's feet.
    struct Case {
        float length;
        size_t segments;
        float lastScaleY;
    } cases[] = {
        {4.0f, 3, 0.0f},   // exactly two segments' worth: a third of zero length
        {5.0f, 3, 0.25f},  // half a segment over, at the full scale of 0.5
        {1.0f, 1, 0.25f},
        {5.0f, 3, 0.25f},  // grows again from the cache
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Vector3 p = worker->transform()->position();
        // The rope runs from the platform to the pivot, so the feet go to 3 plus the length below
        // it: for a length of 4, 7 below.
        worker->transform()->setPosition(Vector3(p.x, platformY - 3.0f - c.length, p.z));
        // Called directly, with no frame run, so the worker cannot move and change the length
        // first.
        rope->SetRope();
        EXPECT_FLOAT_EQ(rope->GetRopeTotalLength(), c.length);
        ASSERT_EQ(rope->segments().size(), c.segments);
        for (size_t i = 0; i < c.segments; ++i) {
            engine::Transform* s = rope->segments()[i].get();
            EXPECT_FLOAT_EQ(s->localPosition().y, 2.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(s->localScale().x, 0.5f);
            // The last segment takes what is left over: 5 is two full segments and 1 of 2 units,
            // so its scale is half of 0.5, or 0.25.
            EXPECT_FLOAT_EQ(s->localScale().y, i + 1 == c.segments ? c.lastScaleY : 0.5f);
            EXPECT_TRUE(s->gameObject()->activeSelf());
        }
        // Segments no longer needed are kept rather than destroyed. Going from length 5 to 1
        // leaves one in use and two in the cache.
        EXPECT_EQ(rope->cachedSegmentCount(), 3 - c.segments);
    }
    // Counts over the whole scene: though the rope was three segments long three times, only three
    // were ever made.
    size_t made = 0;
    for (auto& g : engine::Runtime::inst().objects())
        if (g->name() == "Segment") ++made;
    EXPECT_EQ(made, 3u);
    // The pivot points up the rope.
    const Vector3 up = rope->transform()->Find("RopePivot")->up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

TEST_F(RopeWorkerTest, TheRopeTurnsForTheMovingPoseAndBackOnce) {
    StartLevel();
    HoldAbove(10.0f);
    Game::RopeWorker* worker = Make();
    Game::WorkerRope* rope = RopeOf(worker);
    Tick();
    EXPECT_TRUE(rope->isOnForward());
    const Vector3 forward = rope->transform()->forward();
    // The rope already faces this way. A second call must change nothing, whereas a plain half
    // turn would flip it.
    rope->RotateRope2Forward();
    EXPECT_NEAR((rope->transform()->forward() - forward).magnitude(), 0.0f, 1e-4f);
    Tick(30);
    EXPECT_TRUE(worker->CanAttack);
    EXPECT_FALSE(rope->isOnForward());
    // Once the worker stands, the rope points the opposite way, so the two directions add up to
    // zero.
    EXPECT_NEAR((rope->transform()->forward() + forward).magnitude(), 0.0f, 1e-4f);
}

TEST_F(RopeWorkerTest, ADeadWorkersRopeIsFrozen) {
    StartLevel();
    HoldAbove(30.0f);
    Game::RopeWorker* worker = Make();
    Tick(60);
    Game::WorkerRope* rope = RopeOf(worker);
    const size_t segments = rope->segments().size();
    const float length = rope->GetRopeTotalLength();
    worker->Die();
    Vector3 p = worker->transform()->position();
    // Dropping the body by 15 would need at least seven more segments if the rope still followed
    // it.
    worker->transform()->setPosition(p + Vector3(0, -15, 0));
    Tick();
    EXPECT_EQ(rope->segments().size(), segments);
    EXPECT_FLOAT_EQ(rope->GetRopeTotalLength(), length);
}

TEST_F(RopeWorkerTest, AChainSawLettingGoOfItsRoomStopsItsSoundAndHidesItsSprayInTheSameFrame) {
    StartLevel();
    // The effects and the audio manager have to exist before the first strike, which uses both.
    Spawn("Prefabs/TestEffects");
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<Game::AudioManager>();
    // Five seconds of sound at 8000 samples a second, far longer than the test runs, so the sound
    // cannot end by itself and a stop must come from letting go.
    audio->SetClip(Game::AudioType::ChainSaw,
                   engine::AudioClip::Create("saw", 1, 8000, std::vector<float>(8000 * 5, 0.1f)));
    auto* saw = dynamic_cast<Game::ChainSawWorker*>(Working(Game::EnumWorkerType::ChainSawWorker));
    ASSERT_TRUE(saw);
    saw->gameObject()->SendMessage("Attack");
    engine::GameObject* first = saw->effectInstance();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(saw->isSawing());
    // A second blow replaces the spray and keeps the one running sound.
    saw->gameObject()->SendMessage("Attack");
    EXPECT_FALSE(first->activeSelf());
    // Kept in a variable because the worker forgets its spray on letting go, and the last check
    // still has to look at the object.
    engine::GameObject* second = saw->effectInstance();
    ASSERT_TRUE(second);
    EXPECT_EQ(audio->activeSourceCount(), 1);

    TopRoom()->Die();
    Tick();
    EXPECT_FALSE(saw->CanAttack);
    EXPECT_FALSE(saw->isSawing());
    EXPECT_EQ(saw->effectInstance(), nullptr);
    EXPECT_FALSE(second->activeSelf());
}
