/*
 * Launches bombs, bullets and stones by hand and follows each until it hits, fades or keeps
 * falling. Launch sets up a projectile as a thrower would, with position, rotation, aim, damage
 * and target, and then the test advances the frames. In the Empty level a Dummy records what
 * reaches it, while tests about dying rooms or the platform use the normal level. Flight times are
 * worked out from the distances, so the number of frames run in each test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlatformWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/building/Room.h"
#include "game/platform/Bomb.h"
#include "game/platform/Bullet.h"
#include "game/platform/SlingshotBullet.h"
#include "game/platform/WorkPlatform.h"

using engine::Vector3;

namespace {

// Counts the hits it takes.
class Dummy : public engine::Component, public Game::ICanBeHit {
public:
    bool IsDie() const override { return dead; }
    // Stores only the latest hit beside the count, so a test can tell a single hit from a repeated
    // one.
    void Hit(int damage, Vector3 pos) override {
        ++hits;
        lastDamage = damage;
        lastPos = pos;
    }
    bool dead = false;
    int hits = 0;
    int lastDamage = 0;
    Vector3 lastPos;
};

class ProjectileTest : public PlatformWorld {
protected:
    template <class T>
    engine::Ref<T> Launch(const char* path, Vector3 from, Vector3 aim, engine::Ref<Game::ICanBeHit> target,
                          int damage = 4, engine::Quaternion rotation = engine::Quaternion::identity()) {
        engine::GameObject* g = Spawn(path, from);
        // The rotation is set before the aim. A stone derives its landing point from the direction
        // it faces, and a bullet turns towards its aim, which a later rotation would undo.
        g->transform()->setRotation(rotation);
        T* p = g->GetComponent<T>();
        p->SetTargetPos(aim);
        p->SetDamage(damage);
        p->SetTarget(std::move(target));
        return engine::Ref<T>(p);
    }
    Dummy* MakeDummy() { return engine::GameObject::Create("Dummy")->AddComponent<Dummy>(); }
    template <class T>
    static bool Gone(const engine::Ref<T>& p) {
        // Covers both stages of removal: an object marked for destruction whose reference still
        // works, and one already gone whose reference reads as null.
        return !p || p->gameObject()->destroyPending();
    }
};

}  // namespace

TEST_F(ProjectileTest, ABombFlyingFromTwentyAboveAtFifteenAwayNeedsSevenPointFourTwo) {
    StartLevel("Empty");
    Dummy* d = MakeDummy();
    auto bomb = Launch<Game::Bomb>("Prefabs/Projectile/Bomb", {0, 30, 0}, {15, 10, 0},
                                   engine::Ref<Game::ICanBeHit>(d));
    // The horizontal speed is read after the first frame. Falling 20 takes sqrt(40 / 9.8) = 2.02
    // seconds, and 15 / 2.02 gives 7.42.
    Tick();
    EXPECT_NEAR(bomb->hSpeed(), 15.0f / std::sqrt(40.0f / 9.8f), 1e-3f);
    EXPECT_NEAR(bomb->hSpeed(), 7.42f, 5e-3f);
    EXPECT_FLOAT_EQ(bomb->hDir().x, 1.0f);
    // It lands where aimed: the fall takes sqrt(2 * 20 / 9.8) seconds.
    RunFor(2.2f);
    EXPECT_EQ(d->hits, 1);
    // The bomb covers about 7.42 / 60 = 0.12 in a frame, so the tolerance allows for landing a
    // frame late.
    EXPECT_NEAR(d->lastPos.x, 15.0f, 0.3f);
    EXPECT_TRUE(Gone(bomb));
}

TEST_F(ProjectileTest, ABombBelowItsTargetsHeightHasArrivedEvenIfItMissed) {
    StartLevel("Empty");
    Dummy* d = MakeDummy();
    // Starts 1 below the aimed height and 30 away from it. Arrival is judged by height alone, so
    // the hit comes in the first frame.
    auto bomb = Launch<Game::Bomb>("Prefabs/Projectile/Bomb", {0, 9, 0}, {30, 10, 0},
                                   engine::Ref<Game::ICanBeHit>(d), 6);
    Tick();
    EXPECT_EQ(d->hits, 1);
    EXPECT_EQ(d->lastDamage, 6);
    EXPECT_TRUE(Gone(bomb));
}

TEST_F(ProjectileTest, ABombWithoutAnyRoomToTargetKeepsFalling) {
    StartLevel("Empty");
    // With no target and no room in the level to take its place, passing the aimed height of 10
    // must not end the flight.
    auto bomb = Launch<Game::Bomb>("Prefabs/Projectile/Bomb", {0, 30, 0}, {0, 10, 0}, nullptr);
    RunFor(3.0f);
    EXPECT_FALSE(Gone(bomb));
    EXPECT_LT(bomb->transform()->position().y, 0.0f);
    // Gravity adds 9.8 / 60 = 0.16 in each frame, so the tolerance is roughly one frame of
    // falling.
    EXPECT_NEAR(bomb->vSpeed(), -9.8f * 3.0f, 0.2f);
}

TEST_F(ProjectileTest, ABombWhoseRoomDiedTakesTheNewTopRoom) {
    StartLevel();
    Game::Room* first = TopRoom();
    const float roof = RoofHeight();
    auto bomb = Launch<Game::Bomb>("Prefabs/Projectile/Bomb", {0, roof + 10, 0}, {0, roof, 0},
                                   engine::Ref<Game::ICanBeHit>(first), 9);
    // One frame lets the bomb set off with the first room as its target before that room dies.
    Tick();
    first->Die();
    Game::Room* next = TopRoom();
    // Read after the first room's death and before the impact, so the difference is the bomb's
    // damage alone.
    const int hp = next->curHp();
    // Long enough even for a roof one 12.5 high room lower: falling 22.5 takes sqrt(45 / 9.8) =
    // 2.14 seconds.
    RunFor(3.0f);
    EXPECT_TRUE(Gone(bomb));
    EXPECT_EQ(hp - next->curHp(), 9);
}

TEST_F(ProjectileTest, ABombThrownWithoutADropFallsStraight) {
    StartLevel("Empty");
    Dummy* d = MakeDummy();
    auto bomb = Launch<Game::Bomb>("Prefabs/Projectile/Bomb", {0, 10, 0}, {5, 10, 0},
                                   engine::Ref<Game::ICanBeHit>(d));
    Tick();
    ASSERT_TRUE(bomb);
    // With no drop the fall time is zero, and dividing the distance of 5 by it would give no
    // usable speed, so the speed is expected to be zero.
    EXPECT_FLOAT_EQ(bomb->hSpeed(), 0.0f);
    Tick();
    EXPECT_EQ(d->hits, 1);
    // The hit lands at the launch x of 0 and not at the aimed 5, as the bomb never moved sideways.
    EXPECT_NEAR(d->lastPos.x, 0.0f, 1e-5f);
}

TEST_F(ProjectileTest, ABulletFliesAtItsSpeedAndHitsTheAimPointWhereverTheTargetWent) {
    StartLevel("Empty");
    Dummy* d = MakeDummy();
    const Vector3 from(0, 0, 5), aim(0, 20, 15);
    auto bullet =
        Launch<Game::Bullet>("Prefabs/Projectile/Bullet", from, aim, engine::Ref<Game::ICanBeHit>(d), 7);
    // Moves the target far away after the launch; the bullet must still report the aim point and
    // not this position.
    d->transform()->setPosition({40, 40, 40});
    // Forward points at the aim.
    const Vector3 dir = (aim - from).normalized();
    EXPECT_NEAR((bullet->transform()->forward() - dir).magnitude(), 0.0f, 1e-4f);
    // 60 frames are one second, which at speed 10 covers 10 of the sqrt(20² + 10²) = 22.36 to the
    // aim.
    Tick(60);
    EXPECT_NEAR((bullet->transform()->position() - from).magnitude(), 10.0f, 1e-3f);
    EXPECT_EQ(d->hits, 0);
    // Makes 140 frames in all, enough for 23.3 and so just past the aim.
    Tick(80);
    EXPECT_EQ(d->hits, 1);
    EXPECT_EQ(d->lastDamage, 7);
    EXPECT_FLOAT_EQ(d->lastPos.y, aim.y);
    EXPECT_FLOAT_EQ(d->lastPos.z, aim.z);
    EXPECT_TRUE(Gone(bullet));
}

TEST_F(ProjectileTest, AnEnemyBulletHitsThePlatformEvenIfItMoved) {
    StartLevel();
    const Vector3 aim = platform->transform()->position();
    Launch<Game::Bullet>("Prefabs/Projectile/Bullet", aim + Vector3(0, -5, 0), aim,
                         engine::Ref<Game::ICanBeHit>(platform), 12);
    // The platform is lifted 30 away from the aim, so the damage must come from the stored target
    // and not from a collision.
    platform->transform()->setPosition(aim + Vector3(0, 30, 0));
    platform->StopMove();
    // The bullet has 5 to fly at speed 10, about 30 frames, so 40 leave some room.
    Tick(40);
    EXPECT_EQ(platform->curHp(), 100 - 12);
}

TEST_F(ProjectileTest, AProjectileWithoutATargetOnlyShowsItsImpact) {
    StartLevel("Empty");
    // The 0.1 to the aim is less than one frame's flight of 10 / 60 = 0.17, so it arrives at once,
    // and with a null target there is nothing to call on impact.
    auto bullet = Launch<Game::Bullet>("Prefabs/Projectile/Bullet", {0, 0, 0}, {0, 0.1f, 0}, nullptr);
    Tick();
    EXPECT_TRUE(Gone(bullet));
}

TEST_F(ProjectileTest, AStoneFliesAlongItsLaunchLineToTheAimedHeight) {
    StartLevel("Empty");
    Dummy* d = MakeDummy();
    // Launched 45 degrees downwards along +z from 10 above the aimed height.
    auto stone = Launch<Game::SlingshotBullet>("Prefabs/Projectile/Stone", {0, 20, 0}, {-3, 10, 2},
                                               engine::Ref<Game::ICanBeHit>(d), 3,
                                               engine::Quaternion::Euler(45, 0, 0));
    const Vector3 landing = stone->targetPos();
    // Of the aim only the height counts: at 45 degrees a drop of 10 carries the stone 10 along z
    // from its start, and the aimed x of -3 and z of 2 are not used.
    EXPECT_NEAR(landing.x, 0.0f, 1e-4f);
    EXPECT_NEAR(landing.y, 10.0f, 1e-4f);
    EXPECT_NEAR(landing.z, 10.0f, 1e-4f);
    RunFor(2.0f);
    EXPECT_EQ(d->hits, 1);
    EXPECT_TRUE(Gone(stone));
}

TEST_F(ProjectileTest, AStoneLaunchedFlatGoesForTheAimedPoint) {
    StartLevel("Empty");
    // The identity rotation faces level, so the launch line never comes down to height 10. Solving
    // for the crossing would divide by zero, hence the check for finite numbers.
    auto stone = Launch<Game::SlingshotBullet>("Prefabs/Projectile/Stone", {0, 20, 0}, {-3, 10, 2}, nullptr);
    const Vector3 landing = stone->targetPos();
    EXPECT_TRUE(std::isfinite(landing.x) && std::isfinite(landing.y) && std::isfinite(landing.z));
    EXPECT_FLOAT_EQ(landing.y, 10.0f);
}

TEST_F(ProjectileTest, AHitOnARoomThatDiedMeanwhileDoesNothing) {
    StartLevel();
    Game::Room* room = TopRoom();
    const float roof = RoofHeight();
    auto stone = Launch<Game::SlingshotBullet>("Prefabs/Projectile/Stone", {0, roof + 1, 0}, {0, roof, 0},
                                               engine::Ref<Game::ICanBeHit>(room), 3,
                                               engine::Quaternion::Euler(90, 0, 0));
    // The room dies after the launch but before the first frame, while the stone still holds it as
    // target.
    room->Die();
    // Taken after the death, so that only a change made by the stone would show.
    const int hp = room->curHp();
    Tick(10);
    EXPECT_TRUE(Gone(stone));
    EXPECT_EQ(room->curHp(), hp);
}
