/*
 * Drives the workers that throw from the platform deck through a real level, frame by frame, and
 * reads back their cooldown, aim, damage and hit points. A test starts the level, makes a worker
 * with Thrower, fixes the distance to the roof with HoldAbove and then ticks. Ticking covers the
 * choice of aim and the cooldown, while the projectile itself is made by sending the worker a
 * message by hand. Saved preferences have to be written before StartLevel, because the damage
 * bonus is fixed at the start of the level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "game/building/Room.h"
#include "game/flow/GameManager.h"
#include "game/platform/BombWorker.h"
#include "game/platform/Projectile.h"
#include "game/platform/SlingshotWorker.h"
#include "game/platform/WorkPlatform.h"

using engine::Vector3;

namespace {

class PlatformWorkerTest : public PlatformWorld {
protected:
    // Returns the newest entry of the platform's list. The deck has three spawn points, so after a
    // fourth call the last entry would still be the third worker.
    Game::PlatformWorker* Thrower(bool slingshot = false) {
        if (slingshot)
            platform->GenerateSlingshotWorker();
        else
            platform->GenerateBombWorker();
        return dynamic_cast<Game::PlatformWorker*>(platform->platformWorkers().back().get());
    }
    // Puts the platform `gap` above the top room's roof and keeps it there.
    void HoldAbove(float gap) {
        // A disabled platform gets no updates, so it stops sinking and the gap stays exact however
        // many frames run.
        platform->setEnabled(false);
        Vector3 p = platform->transform()->position();
        platform->transform()->setPosition(Vector3(p.x, RoofHeight() + gap, p.z));
    }
    std::vector<Game::Projectile*> Projectiles() const {
        std::vector<Game::Projectile*> out;
        for (auto& g : engine::Runtime::inst().objects())
            if (auto* p = g->GetComponent<Game::Projectile>(); p && !g->destroyPending()) out.push_back(p);
        // Projectiles already marked for destruction were skipped above, since they can stay in
        // the object list until the frame ends.
        return out;
    }
};

}  // namespace

TEST_F(PlatformWorkerTest, OutOfReachItNeverThrowsAndItsCooldownStaysAtZero) {
    StartLevel();
    Game::PlatformWorker* worker = Thrower();
    HoldAbove(20.0f);  // the spawn stands 1 above the platform: 21 > 10
    // 120 frames are 2 seconds, longer than the 1.5 second cooldown, so a throw would have shown
    // up.
    Tick(120);
    EXPECT_FLOAT_EQ(worker->attackCooldownTimer(), 0.0f);
}

TEST_F(PlatformWorkerTest, InReachItThrowsAtOnceThenEveryCooldown) {
    StartLevel();
    Game::PlatformWorker* worker = Thrower();
    // With the spawn 1 above the deck the worker stands 6 above the roof, inside the reach of 10.
    HoldAbove(5.0f);
    Tick();
    // The full 1.5 after a single frame shows that the throw came at once and that the timer is
    // not reduced in the frame that sets it.
    EXPECT_FLOAT_EQ(worker->attackCooldownTimer(), 1.5f);
    // The aim is a point of the room's top face, and the worker faces it.
    const Vector3 aim = worker->attackTargetPos();
    EXPECT_FLOAT_EQ(aim.y, RoofHeight());
    const Vector3 own = worker->transform()->position();
    // The height difference is dropped because the worker turns only about the vertical axis; it
    // does not tilt down towards the roof.
    const Vector3 flat = Vector3(aim.x - own.x, 0, aim.z - own.z).normalized();
    const Vector3 forward = worker->transform()->forward();
    EXPECT_NEAR(forward.x, flat.x, 1e-3f);
    EXPECT_NEAR(forward.z, flat.z, 1e-3f);
    // The timer runs down while the room stays in reach, and the next throw resets it.
    Tick(60);
    EXPECT_NEAR(worker->attackCooldownTimer(), 0.5f, 0.02f);
    // About 0.5 seconds are left and 33 frames take 0.55, so the second throw falls within this
    // run and at most a few frames have drained the new 1.5.
    Tick(33);
    EXPECT_GT(worker->attackCooldownTimer(), 1.4f);
}

TEST_F(PlatformWorkerTest, TheReleaseCreatesTheProjectileWithAimDamageAndTarget) {
    StartLevel();
    Game::PlatformWorker* worker = Thrower();
    HoldAbove(5.0f);
    Tick();
    // The frame before only chose the aim and started the cooldown. The projectile appears on this
    // message, which is why exactly one is expected.
    worker->gameObject()->SendMessage("GenerateProjectile");
    std::vector<Game::Projectile*> made = Projectiles();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->damage(), worker->attackDamage());
    // The cast turns the room pointer into its interface pointer, so both sides compare the same
    // kind of address.
    EXPECT_EQ(made[0]->target(), static_cast<Game::ICanBeHit*>(TopRoom()));
    const Vector3 aim = made[0]->targetPos();
    EXPECT_FLOAT_EQ(aim.x, worker->attackTargetPos().x);
    EXPECT_FLOAT_EQ(aim.z, worker->attackTargetPos().z);
    // Created at the pivot.
    const Vector3 pivot = worker->transform()->Find("Pivot")->position();
    const Vector3 at = made[0]->transform()->position();
    // No frame has run since the message, so the projectile has not yet left its starting point.
    EXPECT_NEAR((at - pivot).magnitude(), 0.0f, 1e-4f);
}

TEST_F(PlatformWorkerTest, BombDamageTakesTheBonusOfTheLevelStart) {
    // Must be stored before StartLevel. Ten destroyed rooms give a bonus of 20, two for each room.
    engine::PlayerPrefs::SetInt(Game::GameManager::DESTROY_ROOM_COUNT, 10);
    StartLevel();
    EXPECT_EQ(Game::GameManager::inst().BombIncreaseAtk, 20);
    Game::PlatformWorker* first = Thrower();
    EXPECT_EQ(first->attackDamage(), 7 + 20);
    // Rooms destroyed during the level count from the next level on.
    Game::GameManager::inst().SetTotalDestroyRoomCount(15);
    Game::PlatformWorker* second = Thrower();
    EXPECT_EQ(second->attackDamage(), 7 + 20);
    EXPECT_EQ(second->maxHp(), 40);
    EXPECT_EQ(second->curHp(), 40);
}

TEST_F(PlatformWorkerTest, WithoutARecordTheBombWorkerComplainsAndBothKeepTheirTemplate) {
    std::vector<std::string> errors;
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    const int id = engine::Log::AddListener([&](engine::LogLevel l, std::string_view text) {
        if (l == engine::LogLevel::Error) errors.emplace_back(text);
    });
    StartLevel("NoWorkers");
    Game::PlatformWorker* bomb = Thrower();
    EXPECT_EQ(errors, std::vector<std::string>{"炸弹工人配置为空"});
    Game::PlatformWorker* sling = Thrower(true);
    // The count stays at one: the slingshot worker accepts the absent record silently.
    EXPECT_EQ(errors.size(), 1u);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(bomb->attackDamage(), 1);
    EXPECT_EQ(bomb->maxHp(), 1);
    EXPECT_EQ(sling->attackDamage(), 1);
}

TEST_F(PlatformWorkerTest, ASlingshotWorkerAddsNoBonus) {
    engine::PlayerPrefs::SetInt(Game::GameManager::DESTROY_ROOM_COUNT, 10);
    StartLevel();
    // The same ten rooms that give a bomb worker 20 extra leave this one at its plain 3.
    EXPECT_EQ(Thrower(true)->attackDamage(), 3);
}

TEST_F(PlatformWorkerTest, ADeadWorkerStopsThrowing) {
    StartLevel();
    Game::PlatformWorker* worker = Thrower();
    HoldAbove(5.0f);
    // Dies in reach but before its first frame, so the timer was never set and a zero later on can
    // only mean that no throw took place.
    worker->Die();
    Tick(10);
    EXPECT_TRUE(worker->IsDie());
    EXPECT_FLOAT_EQ(worker->attackCooldownTimer(), 0.0f);
}
