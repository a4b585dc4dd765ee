/*
 * Tests the platform from its start above the building to its end, either destroyed on contact or
 * rising away after the ball is released. Its height over the top room decides how fast it sinks,
 * its turned footprint decides where workers stand and ropes hang, and two separate lists hold the
 * rope workers and those on deck. Most tests place the platform by hand and then run a few frames,
 * so the distances and speeds can be worked out exactly. The last ones make sure that a level
 * which can no longer finish is reported and ended.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "PlatformWorld.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/platform/BombWorker.h"
#include "game/platform/ChainSawWorker.h"
#include "game/platform/DrillWorker.h"
#include "game/platform/EventTrigger.h"
#include "game/platform/IronBall.h"
#include "game/platform/RopeWorker.h"
#include "game/platform/Trigger.h"
#include "game/platform/WorkPlatform.h"
#include "game/support/GameWorld.h"
#include "game/support/StubWindows.h"
#include "ui/framework/WindowManager.h"

using engine::Vector3;
using Game::WorkPlatform;

namespace {

float Y(const engine::Component* c) {
    return c->transform()->position().y;
}

// The point in the footprint's own axes (the footprint is turned by 45 degrees).
Vector3 InFootprintAxes(Vector3 p, Vector3 center) {
    return WorkPlatform::RotateV3(p, center, -45.0f);
}

class WorkPlatformTest : public PlatformWorld {};

}  // namespace

TEST_F(WorkPlatformTest, StartsFiftyAboveTheTopOfTheBuilding) {
    StartLevel();
    // It took its start height, then sank for one frame, hurrying at 2 x (50 - 10).
    EXPECT_NEAR(Y(platform) + 80.0f * kFrame, 3 * 12.5f + 50.0f, 1e-3f);
}

TEST_F(WorkPlatformTest, SinksAtItsSpeedWithinReachAndHurriesFromAfar) {
    // The level: attack distance 10, speed 2.
    struct Case {
        // The speed is the larger of the level's own and twice the distance beyond reach: 2 * (50
        // - 10) = 80 from afar, but at 10.5 twice the half unit is only 1, so the 2 of the level
        // holds.
        const char* what;
        float gap;
        bool stopped;
        float speed;
    } cases[] = {
        {"far above: twice the distance beyond reach", 50.0f, false, 80.0f},
        {"half a unit beyond reach: the level speed", 10.5f, false, 2.0f},
        {"within reach", 5.0f, false, 2.0f},
        {"stopped within reach", 5.0f, true, 0.0f},
    };
    StartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stopped case has to stay last, since nothing in the loop sets the platform moving
        // again.
        if (c.stopped) platform->StopMove();
        const float start = RoofHeight() + c.gap;
        Vector3 p = platform->transform()->position();
        platform->transform()->setPosition(Vector3(p.x, start, p.z));
        Tick();
        // The speed is measured over a single frame, before the shrinking gap can change it.
        EXPECT_NEAR((start - Y(platform)) / kFrame, c.speed, 1e-2f);
    }
}

TEST_F(WorkPlatformTest, WithoutATargetRoomItStaysUnlessReturning) {
    // This scene has no room to aim at, so the height can change only through the return.
    StartLevel("Empty");
    const float start = Y(platform);
    Tick(30);
    EXPECT_FLOAT_EQ(Y(platform), start);
    platform->ReleaseIronBall();
    Tick(60);
    // Sixty frames are one second, so the platform returns at 40 per second.
    EXPECT_NEAR(Y(platform) - start, 40.0f, 0.1f);
}

TEST_F(WorkPlatformTest, RotateV3TurnsAboutTheVerticalAxisAndTakesNegativeAnglesAsTheirComplement) {
    const Vector3 center(1, 5, 2);
    struct Case {
        Vector3 origin;
        float angle;
        Vector3 expected;
    } cases[] = {
        {{2, 9, 2}, 90.0f, {1, 9, 1}},
        {{2, 9, 2}, 180.0f, {0, 9, 2}},
        {{1, -3, 4}, 90.0f, {3, -3, 2}},
        {{2, 9, 2}, 0.0f, {2, 9, 2}},
    };
    for (const Case& c : cases) {
        const Vector3 r = WorkPlatform::RotateV3(c.origin, center, c.angle);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
    // A turn by -45 is the same as one by 360 - 45 = 315.
    const Vector3 a = WorkPlatform::RotateV3({4, 0, -1}, center, -45.0f);
    const Vector3 b = WorkPlatform::RotateV3({4, 0, -1}, center, 315.0f);
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.z, b.z);
}

TEST_F(WorkPlatformTest, FootprintIsTheTurnedRectangleAtThePlatformsHeight) {
    StartLevel("Empty");
    const Vector3 c = platform->transform()->position();
    // Clamping works in world axes, around the platform, keeping y.
    const Vector3 clamped = platform->ClampPosInPlatform(c + Vector3(20, 3, -0.5f));
    EXPECT_FLOAT_EQ(clamped.x, c.x + 7);
    EXPECT_FLOAT_EQ(clamped.y, c.y + 3);
    EXPECT_FLOAT_EQ(clamped.z, c.z - 0.5f);

    float widest = 0;
    for (int i = 0; i < 500; ++i) {
        const Vector3 p = platform->GetRandomPos();
        EXPECT_FLOAT_EQ(p.y, c.y);
        // Turned back into the footprint's own axes, the random points must lie within 7 of the
        // center on both.
        const Vector3 q = InFootprintAxes(p, c);
        EXPECT_LE(std::fabs(q.x - c.x), 7.0f + 1e-3f);
        EXPECT_LE(std::fabs(q.z - c.z), 7.0f + 1e-3f);
        // Measured along the world axis, where a corner reaches 7 * sqrt(2), about 9.9. A
        // footprint that was not turned could not get past 7.
        widest = std::max(widest, std::fabs(p.x - c.x));
    }
    // Turned: the corners reach beyond the half-extent along the world axes.
    EXPECT_GT(widest, 8.0f);
}

TEST_F(WorkPlatformTest, RopesHangFromTheNearestPointOfTheFootprint) {
    StartLevel("Empty");
    const Vector3 c = platform->transform()->position();
    // Two across and one along is well inside the footprint, so only the height changes, to that
    // of the platform.
    const Vector3 inside = platform->GetRopeConnectPos(c + Vector3(2, -12, 1));
    EXPECT_NEAR(inside.x, c.x + 2, 1e-4f);
    EXPECT_FLOAT_EQ(inside.y, c.y);
    EXPECT_NEAR(inside.z, c.z + 1, 1e-4f);
    // Far out along x: the footprint's corner on that axis, 7 * sqrt(2) away.
    const Vector3 outside = platform->GetRopeConnectPos(c + Vector3(20, -30, 0));
    EXPECT_NEAR(outside.x, c.x + 7.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_FLOAT_EQ(outside.y, c.y);
    EXPECT_NEAR(outside.z, c.z, 1e-3f);
}

TEST_F(WorkPlatformTest, PlatformWorkersTakeTheSpawnPointsInOrderAndAFourthIsNotMade) {
    StartLevel();
    const Vector3 c = platform->transform()->position();
    // The level has three spawn points, so the fourth call finds none free and makes nothing.
    for (int i = 0; i < 4; ++i) platform->GenerateBombWorker();
    ASSERT_EQ(platform->platformWorkers().size(), 3u);
    // The workers stand from left to right in the order they were made, each 1 above the
    // platform's origin and 4 towards negative z.
    const float xs[] = {-5, 0, 5};
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = platform->platformWorkers()[static_cast<size_t>(i)]->transform()->position();
        EXPECT_FLOAT_EQ(p.x, c.x + xs[i]);
        EXPECT_FLOAT_EQ(p.y, c.y + 1);
        EXPECT_FLOAT_EQ(p.z, c.z - 4);
        EXPECT_EQ(platform->platformWorkers()[static_cast<size_t>(i)]->transform()->parent()->name(),
                  "PlatformWorkers");
    }
    EXPECT_EQ(platform->freePlatformSpawnPointCount(), 0);
}

TEST_F(WorkPlatformTest, RopeWorkersStartSixBelowInsideTheRoomsFootprintFacingRoughlyBackwards) {
    StartLevel();
    const engine::Bounds bounds = TopRoom()->GetBounds();
    const float platformY = Y(platform);
    // Place and direction are random, so forty workers are made to try the limits. No frame runs
    // in between, so each is still where it was put.
    for (int i = 0; i < 40; ++i) {
        platform->GenerateDrillWorker();
        engine::Transform* t = platform->ropeWorkers().back()->transform();
        const Vector3 p = t->position();
        EXPECT_FLOAT_EQ(p.y, platformY - 6.0f);
        EXPECT_GE(p.x, bounds.min().x - 1e-4f);
        EXPECT_LE(p.x, bounds.max().x + 1e-4f);
        EXPECT_GE(p.z, bounds.min().z - 1e-4f);
        EXPECT_LE(p.z, bounds.max().z + 1e-4f);
        float yaw = t->eulerAngles().y;
        // An angle may be given as negative; -170, for example, becomes 190, so that the range of
        // 45 degrees to either side of 180 can be checked in one piece.
        if (yaw < 0) yaw += 360.0f;
        EXPECT_GE(yaw, 135.0f - 1e-3f);
        EXPECT_LT(yaw, 225.0f);
    }
    EXPECT_EQ(platform->ropeWorkers().size(), 40u);
}

TEST_F(WorkPlatformTest, RopeWorkerMadeWhileReturningIsNotPlacedAndHasNoTarget) {
    StartLevel();
    // Releasing the ball takes away the target room, and with it the roof over which a new worker
    // would be placed.
    platform->ReleaseIronBall();
    platform->GenerateDrillWorker();
    auto* worker = dynamic_cast<Game::RopeWorker*>(platform->ropeWorkers().back().get());
    ASSERT_TRUE(worker);
    // The worker is still made and listed, but it stays at the origin where it was created, and
    // the frames below do not find it a target either.
    const Vector3 placed = worker->transform()->position();
    EXPECT_FLOAT_EQ(placed.x, 0);
    EXPECT_FLOAT_EQ(placed.y, 0);
    EXPECT_FLOAT_EQ(placed.z, 0);
    Tick(5);
    EXPECT_EQ(worker->target(), nullptr);
}

TEST_F(WorkPlatformTest, InitialWorkersFollowTheLevelListInOrder) {
    StartLevel("Initial");  // [Drill, Drill, Bomb]
    // No worker is asked for here: the platform made them from the level's list as it started.
    // Drills go to the rope list and the bomb worker to the one on deck.
    ASSERT_EQ(platform->ropeWorkers().size(), 2u);
    EXPECT_TRUE(dynamic_cast<Game::DrillWorker*>(platform->ropeWorkers()[0].get()));
    EXPECT_TRUE(dynamic_cast<Game::DrillWorker*>(platform->ropeWorkers()[1].get()));
    ASSERT_EQ(platform->platformWorkers().size(), 1u);
    EXPECT_TRUE(dynamic_cast<Game::BombWorker*>(platform->platformWorkers()[0].get()));
}

TEST_F(WorkPlatformTest, HitsWearItDownAndItDiesOnceTakingItsWorkersAlong) {
    StartLevel();
    platform->GenerateDrillWorker();
    platform->GenerateBombWorker();
    platform->Hit(30, Vector3::zero());
    EXPECT_EQ(platform->curHp(), 70);
    EXPECT_FALSE(platform->IsDie());
    // A contact hit costs more than the 70 points left, so the platform dies at once.
    platform->Hit(Game::Room::kContactDamage, Vector3::zero());
    EXPECT_TRUE(platform->IsDie());
    const int hp = platform->curHp();
    // Once dead, further hits are ignored, so the hit points stay as the last blow left them.
    platform->Hit(5, Vector3::zero());
    EXPECT_EQ(platform->curHp(), hp);
    EXPECT_TRUE(platform->ropeWorkers()[0]->IsDie());
    EXPECT_TRUE(platform->platformWorkers()[0]->IsDie());
    EXPECT_FALSE(platform->transform()->Find("Lights")->gameObject()->activeSelf());
    EXPECT_TRUE(platform->transform()->Find("Wreck")->gameObject()->activeSelf());
    // A destroyed platform makes no more workers; both lists keep the one dead worker they had.
    platform->GenerateDrillWorker();
    platform->GenerateBombWorker();
    EXPECT_EQ(platform->ropeWorkers().size(), 1u);
    EXPECT_EQ(platform->platformWorkers().size(), 1u);
}

TEST_F(WorkPlatformTest, TheLevelFailsOneSecondAfterItsDestruction) {
    StartLevel();
    platform->Die();
    // The two checks at 0.9 and 1.1 seconds enclose the one-second delay.
    RunFor(0.9f);
    EXPECT_FALSE(ui::WindowManager::IsOpened(ui::WindowId::LEVEL_FAIL));
    RunFor(0.2f);
    EXPECT_TRUE(ui::WindowManager::IsOpened(ui::WindowId::LEVEL_FAIL));
}

TEST_F(WorkPlatformTest, AContactHitOnAPlatformWithFewHitPointsDoesNotWrap) {
    StartLevel("Broken");  // hit points -5
    // Taking a large damage from a number already below zero could pass the lowest int and come
    // out positive; the sign below shows that it did not.
    platform->Hit(Game::Room::kContactDamage, Vector3::zero());
    EXPECT_TRUE(platform->IsDie());
    EXPECT_LT(platform->curHp(), 0);
}

TEST_F(WorkPlatformTest, ItsPiecesFlyApartFasterTheFartherOut) {
    StartLevel();
    platform->StopMove();
    platform->Die();
    // The speeds are read with no frame in between, so gravity and collisions have not changed
    // them yet.
    engine::Transform* pieces = platform->transform()->Find("Pieces");
    auto* left = pieces->Find("Left")->GetComponent<engine::Rigidbody>();
    auto* right = pieces->Find("Right")->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->useGravity());
    EXPECT_FALSE(left->isKinematic());
    // Offsets -4 and +8 along x, times a factor in [1, 3].
    EXPECT_LE(left->velocity().x, -4.0f + 1e-3f);
    // A piece's speed is its own offset times the factor, so the left one lies between -4 and -12
    // and the right one between 8 and 24.
    EXPECT_GE(left->velocity().x, -12.0f - 1e-3f);
    EXPECT_GE(right->velocity().x, 8.0f - 1e-3f);
    EXPECT_LE(right->velocity().x, 24.0f + 1e-3f);
}

TEST_F(WorkPlatformTest, ReleasingTheBallTurnsThePlatformBackAndDropsTheBall) {
    StartLevel("Game", true);
    platform->GenerateDrillWorker();
    platform->ReleaseIronBall();
    EXPECT_TRUE(platform->isReturn());
    EXPECT_EQ(platform->GetTargetRoom(), nullptr);
    EXPECT_TRUE(ball->isMoving());
    EXPECT_TRUE(ball->IsReleased);
    // The ball hung below the platform in the hierarchy and has to be detached, or it would be
    // carried up with it.
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    auto* worker = dynamic_cast<Game::RopeWorker*>(platform->ropeWorkers()[0].get());
    EXPECT_TRUE(worker->isReturning());
    const float y = Y(platform);
    Tick(30);
    // Half a second at the return speed of 40 gives 20.
    EXPECT_NEAR(Y(platform) - y, 20.0f, 0.1f);
}

TEST_F(WorkPlatformTest, RemoveWorkerForgetsItFromEitherList) {
    StartLevel();
    platform->GenerateDrillWorker();
    platform->GenerateBombWorker();
    // One call serves both kinds of worker; the platform finds the list that holds the pointer.
    platform->RemoveWorker(platform->ropeWorkers()[0].get());
    platform->RemoveWorker(platform->platformWorkers()[0].get());
    EXPECT_TRUE(platform->ropeWorkers().empty());
    EXPECT_TRUE(platform->platformWorkers().empty());
}

TEST_F(WorkPlatformTest, DevelopmentSwitchesActOnceEachTimeTheyAreTurnedOn) {
    StartLevel("Game", true);
    auto* triggers = engine::GameObject::Create("DevTriggers");
    auto* workers = triggers->AddComponent<Game::EventTrigger>();
    auto* release = triggers->AddComponent<Game::Trigger>();
    workers->genDrill = true;
    workers->genBomb = true;
    // The switches stay on for three frames, yet only one worker of each kind is made, so it is
    // the turning on that counts.
    Tick(3);
    EXPECT_EQ(platform->ropeWorkers().size(), 1u);
    EXPECT_EQ(platform->platformWorkers().size(), 1u);
    workers->genDrill = false;
    // The switch has to be seen off for a frame; set back at once, it would look as if it had
    // stayed on.
    Tick();
    workers->genDrill = true;
    workers->genChain = true;
    Tick();
    // One drill from before, plus a drill and a chain saw from this frame. The chain saw comes
    // last, so the drill switch is handled first.
    ASSERT_EQ(platform->ropeWorkers().size(), 3u);
    EXPECT_TRUE(dynamic_cast<Game::ChainSawWorker*>(platform->ropeWorkers()[2].get()));
    EXPECT_FALSE(ball->IsReleased);
    release->ReleaseIronballTrigger = true;
    Tick(2);
    // Through the main window's press, as a player's tap on its button.
    EXPECT_EQ(gametest::MainWindowIronBallPresses(), 1);
    EXPECT_TRUE(ball->IsReleased);
    EXPECT_TRUE(platform->isReturn());
}

namespace {
// Runs the level with `damage` done to it: the run is ended as a data error, with its line.
void ExpectTheLevelEndsAsADataError(const std::function<void()>& damage) {
    // Has to exist before the damage is done, to collect the lines logged during it.
    gametest::LogLines errors;
    damage();
    EXPECT_TRUE(engine::Application::quitOnDataError());
    // Stops the helper here when nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_NE(errors.lines.back().find("Scenes/Game.scene: "), std::string::npos) << errors.lines.back();
    EXPECT_NE(errors.lines.back().find("so it can never end"), std::string::npos) << errors.lines.back();
}
}  // namespace

TEST_F(WorkPlatformTest, APlatformBelowTheBuildingWithRoomsLeftIsADataError) {
    StartLevel();
    Tick(30);
    EXPECT_FALSE(engine::Application::quitOnDataError());  // a level under way is no error
    ExpectTheLevelEndsAsADataError([this] {
        // No collider met it on the way down (damaged room templates).
        Vector3 p = platform->transform()->position();
        // The building stands on height 0, so -30 is below all of its rooms, and one frame is
        // enough for the platform to notice.
        platform->transform()->setPosition(Vector3(p.x, -30.0f, p.z));
        Tick();
    });
}

TEST_F(WorkPlatformTest, ALevelStillRunningAfterTenMinutesIsADataError) {
    StartLevel();
    platform->StopMove();  // nothing will ever reach the rooms
    // At 590 seconds the level is still allowed to run; the 11 more below carry it past the limit
    // of 600.
    RunFor(590.0f);
    EXPECT_FALSE(engine::Application::quitOnDataError());
    ExpectTheLevelEndsAsADataError([this] { RunFor(11.0f); });
}

// Touching is the first frame after which the platform's collider overlaps the top room's volume; it
// breaks in that frame or the next, wherever the fixed steps fall between the frames.
TEST_F(WorkPlatformTest, ItBreaksWithinAFrameOfTouchingTheTopRoom) {
    for (float gap : {0.01f, 0.07f, 0.13f, 0.2f, 0.5f, 1.3f}) {
        SCOPED_TRACE(gap);
        StartLevel();
        auto* box = platform->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const Game::Room* room = TopRoom();
        // Taken before the fall, because the room may be gone once the platform has struck it.
        const float roof = room->GetBounds().max().y;
        Vector3 p = platform->transform()->position();
        // Moves the platform by the distance its collider's underside is from the wanted height,
        // since the collider does not have to begin at the platform's origin.
        p.y += roof + gap - box->bounds().min().y;
        platform->transform()->setPosition(p);
        int touched = -1, broke = -1;
        // Near the roof the platform sinks 2 per second, so the widest gap of 1.3 takes about 39
        // frames; the limit of 600 only ends a run in which nothing breaks.
        for (int frame = 0; frame < 600 && broke < 0; ++frame) {
            Tick();
            if (platform->IsDie()) broke = frame;
            // Checked even in the frame of the break, so touching and breaking may fall into the
            // same frame and differ by 0.
            if (touched < 0 && box->bounds().min().y < roof) touched = frame;
        }
        ASSERT_GE(touched, 0);
        ASSERT_GE(broke, 0);
        EXPECT_LE(broke - touched, 1);
        // Every gap gets a fresh level. The test framework has already called SetUp once and will
        // call TearDown at the end, so this order keeps the calls paired.
        TearDown();
        SetUp();
    }
}
