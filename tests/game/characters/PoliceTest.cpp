/*
 * Follows a police enemy from its configured values through walking, arrival and timed shooting to
 * death. SetMovePos switches the navigation agent on; arrival switches it off, sets CanAttack and
 * fixes the spot to aim at, and the first shot comes one second later. Time moves only through
 * Frame and Run, so the expected shot counts follow from sums of frame times. The fixture's
 * platform is the target, and several tests run one frame first so that it is in place.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/Police.h"
#include "game/platform/Bullet.h"
#include "game/platform/WorkPlatform.h"
#include "game/support/GameWorld.h"

using engine::Vector3;
using Game::Police;

namespace {

class PoliceTest : public gametest::GameWorld {
protected:
    // The platform is created after the base set-up, before any police is spawned, so each test
    // has a target.
    void SetUp() override {
        GameWorld::SetUp();
        engine::GameObject* deck = engine::GameObject::Create("Platform");
        platform = deck->AddComponent<Game::WorkPlatform>();
    }
    Police* Spawn(Vector3 at = Vector3::zero()) {
        auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Enemy/TestPolice");
        engine::GameObject* g = engine::Instantiate(prefab, at, engine::Quaternion::identity());
        return g->GetComponent<Police>();
    }
    int Bullets() const {
        int n = 0;
        // Objects are counted by a name containing \"Bullet\", each match adding 1. Any other
        // object with that word in its name would be counted as a shot.
        for (auto& g : engine::Runtime::inst().objects()) n += g->name().find("Bullet") != std::string::npos;
        return n;
    }
    // Finds shots by their component, not their name, because the callers need the bullet's
    // target, aim and damage.
    std::vector<Game::Bullet*> Shots() const {
        std::vector<Game::Bullet*> out;
        for (auto& g : engine::Runtime::inst().objects())
            if (auto* b = g->GetComponent<Game::Bullet>()) out.push_back(b);
        return out;
    }
    Game::WorkPlatform* platform = nullptr;
};

}  // namespace

TEST_F(PoliceTest, TakesItsNumbersFromThePoliceRecord) {
    Police* police = Spawn();
    EXPECT_EQ(police->maxHp(), 50);
    EXPECT_EQ(police->curHp(), 50);
    EXPECT_FLOAT_EQ(police->GetComponent<engine::NavMeshAgent>()->speed(), 3.0f);
    // The agent starts disabled and is enabled by SetMovePos, so a spawned enemy stands still
    // until it is given a destination.
    EXPECT_FALSE(police->GetComponent<engine::NavMeshAgent>()->enabled());
}

TEST_F(PoliceTest, WithoutAPoliceRecordItKeepsTheTemplateValues) {
    UseLevel("NoPolice");
    // The log collector has to exist before the spawn, since the message is reported while the
    // enemy is being set up.
    gametest::LogLines errors;
    Police* police = Spawn();
    EXPECT_TRUE(errors.Has("警察配置为空"));
    EXPECT_EQ(police->maxHp(), 20);
    EXPECT_FLOAT_EQ(police->GetComponent<engine::NavMeshAgent>()->speed(), 2.0f);
}

TEST_F(PoliceTest, NeverShootsBeforeArrivingAndThenOncePerCooldown) {
    Frame();  // the platform takes its place
    Police* police = Spawn();
    police->SetMovePos(Vector3(3, 0, 0));  // 3 units at 3 units per second
    auto* agent = police->GetComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(agent->enabled());
    bool arrived = false;
    float arrivedAt = 0, t = 0;
    while (t < 5.5f) {
        Frame();
        // Adds the length of one frame by hand, so t follows the simulated time and not the clock.
        t += 1.0f / 60.0f;
        if (!arrived && police->CanAttack) {
            arrived = true;
            arrivedAt = t;
            EXPECT_FALSE(agent->enabled());
            // Arrival is accepted a little short of the goal, so the position may differ by about
            // a tenth of a unit.
            EXPECT_NEAR(police->transform()->position().x, 3.0f, 0.11f);
        }
        // No bullet may exist before arrival or during the cooldown after it. The limit is 0.98
        // and not 1 second, so a shot landing a frame early through rounding does not fail the
        // test.
        if (!arrived || t < arrivedAt + 0.98f) {
            EXPECT_EQ(Bullets(), 0) << t;
        }
    }
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(arrivedAt, 1.0f, 0.1f);
    // Shots at arrival + 1, + 2, + 3 and + 4 seconds, half a second clear of the end.
    EXPECT_EQ(Bullets(), static_cast<int>(5.5f - arrivedAt));
}

TEST_F(PoliceTest, TheArrivalWatchWaitsATenthOfASecondEvenWhenAlreadyThere) {
    Frame();
    Police* police = Spawn(Vector3(1, 0, 1));
    police->SetMovePos(Vector3(1, 0, 1));
    // Five frames are 0.083 seconds, still under the tenth of a second. The three that follow make
    // 0.133, which is past it.
    Run(5.0f / 60.0f);
    EXPECT_FALSE(police->CanAttack);
    Run(3.0f / 60.0f);
    EXPECT_TRUE(police->CanAttack);
    // It aims at a point of the platform's footprint, at the platform's height.
    Vector3 aim = police->attackTargetPos();
    EXPECT_FLOAT_EQ(aim.y, platform->transform()->position().y);
}

TEST_F(PoliceTest, EachShotAimsAtThePlatformsCurrentHeightAndTheSpotChosenOnArrival) {
    Frame();
    Police* police = Spawn();
    police->SetMovePos(Vector3::zero());
    Run(1.2f);  // arrival after 0.1 s, first shot one second later
    std::vector<Game::Bullet*> bullets = Shots();
    ASSERT_EQ(bullets.size(), 1u);
    const Vector3 aim = police->attackTargetPos();
    // x and z come from the spot picked on arrival, while y is the platform's height at the time
    // of the shot, here 50.
    EXPECT_EQ(bullets[0]->targetPos(), Vector3(aim.x, 50.0f, aim.z));
    EXPECT_EQ(bullets[0]->damage(), 7);
    EXPECT_EQ(bullets[0]->target(), static_cast<Game::ICanBeHit*>(platform));

    // The platform moves in all three axes, but only the new height of 42 may show up in the next
    // shot. The second shot is due at about 2.1 seconds and the run ends at 2.2.
    platform->transform()->setPosition(Vector3(5, 42, -3));
    Run(1.0f);
    bullets = Shots();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[1]->targetPos(), Vector3(aim.x, 42.0f, aim.z));
}

TEST_F(PoliceTest, ADeadEnemyNeverStartsToShoot) {
    Frame();
    Police* police = Spawn();
    police->SetMovePos(Vector3(3, 0, 0));
    // After half a second at 3 units per second the enemy is halfway to its goal, so it dies
    // before arriving. The 3 seconds that follow would otherwise be enough for arrival and a shot.
    Run(0.5f);
    police->Die();
    Run(3.0f);
    EXPECT_FALSE(police->CanAttack);
    EXPECT_EQ(Bullets(), 0);
    police->Die();  // repeated deaths change nothing
    EXPECT_TRUE(police->IsDie());
}
