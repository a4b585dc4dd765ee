/*
 * Exercises a destructible room: finding its pieces, denting them by hits, dying once with a
 * reward, and reacting to colliders that touch it. The fixture builds the room from a test prefab,
 * and the tests call Hit, Die or OnTriggerEnter directly, then read hit points, piece scales and
 * the game manager's totals. That manager is a shared instance, so the reward checks note its
 * values first and compare differences.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/building/Room.h"
#include "game/building/RoomDestroyer.h"
#include "game/flow/GameManager.h"
#include "game/platform/WorkPlatform.h"
#include "game/support/GameWorld.h"

using engine::Vector3;
using Game::GameManager;
using Game::Room;

namespace {

class RoomTest : public gametest::GameWorld {
protected:
    // Builds a room with known hit points and a reward of 7 coins and 3 energy, the amounts the
    // payment checks add to their starting totals. The fields are set after instantiation, so they
    // override what the prefab carries.
    Room* MakeRoom(int hp = 100) {
        auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Rooms/TestRoom");
        EXPECT_TRUE(prefab);
        engine::GameObject* g = engine::Instantiate(prefab);
        Room* room = g->GetComponent<Room>();
        room->SetHp(hp);
        room->coin = 7;
        room->energy = 3;
        return room;
    }
    // Scale of the piece named `name` ("Near", "Middle", "Far").
    float PieceScale(Room* room, const std::string& name) {
        // The name is compared with that of the piece's parent, and destroyed pieces are skipped
        // because their references test false. The -1 returned for a missing piece lies far from
        // the expected scales of 0.9 to 1, so the comparison fails.
        for (auto& p : room->pieces())
            if (p && p->parent()->gameObject()->name() == name) return p->localScale().x;
        return -1;
    }
};

}  // namespace

TEST_F(RoomTest, CreationFindsThePiecesUnderTheActivatedPivot) {
    Room* room = MakeRoom();
    EXPECT_EQ(room->pieces().size(), 3u);
    EXPECT_TRUE(room->transform()->Find("PiecePivot")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(room->height, 12.5f);
    // The point is random across the top, so x and z are checked by range: a box 10 wide and 6
    // deep gives limits of 5 and 3.
    Vector3 p = room->GetRandomPositionInBounds();
    EXPECT_FLOAT_EQ(p.y, 12.5f);  // on the top face
    EXPECT_LE(std::abs(p.x), 5.0f);
    EXPECT_LE(std::abs(p.z), 3.0f);
}

TEST_F(RoomTest, HitsDentThePiecesNearTheImpactMoreAsDamageGrows) {
    Room* room = MakeRoom();
    const Vector3 near(4, 1, -2);
    // Half the box diagonal is |(10, 12.5, 6)| / 2 = 8.55; the reach grows with the damage taken so far.
    struct Step {
        int damage;
        Vector3 at;
        float nearScale, middleScale, farScale;
        int hpLeft;
    };
    // The steps share one room, so their order matters. Reach follows the total damage, 10, 60 and
    // then 80 of 100 points, times 8.55. The dent follows the single hit: 10 damage takes 0.01 off
    // the scale, 50 takes 0.05 and 20 takes 0.02, so the near piece goes 0.99, 0.94, 0.92, while
    // the middle one, first reached by the third hit, loses just 0.02.
    const Step steps[] = {
        {10, near, 0.99f, 1.0f, 1.0f, 90},   // reach 0.855: only the piece hit
        {50, near, 0.94f, 1.0f, 1.0f, 40},   // reach 5.13: the middle piece is 6.7 away
        {20, near, 0.92f, 0.98f, 1.0f, 20},  // reach 6.84
    };
    for (const Step& s : steps) {
        room->Hit(s.damage, s.at);
        EXPECT_EQ(room->curHp(), s.hpLeft);
        EXPECT_NEAR(PieceScale(room, "Near"), s.nearScale, 1e-5f) << s.damage;
        EXPECT_NEAR(PieceScale(room, "Middle"), s.middleScale, 1e-5f) << s.damage;
        EXPECT_NEAR(PieceScale(room, "Far"), s.farScale, 1e-5f) << s.damage;
    }
    EXPECT_FALSE(room->IsDie());
}

TEST_F(RoomTest, OneHitOfFullStrengthKillsAndDentsEveryPieceDownToTheFloor) {
    Room* room = MakeRoom();
    // At the rate of the smaller hits 150 damage would take 0.15 off the scale, but denting stops
    // at 0.9.
    room->Hit(150, Vector3(0, 6, 0));  // reach 1.5 × half diagonal
    EXPECT_TRUE(room->IsDie());
    for (const char* name : {"Near", "Middle", "Far"})
        EXPECT_NEAR(PieceScale(room, name), 0.9f, 1e-5f) << name;
}

TEST_F(RoomTest, TheRewardIsPaidOnceAndADeadRoomIgnoresHits) {
    GameManager& gm = GameManager::inst();
    const int coin = gm.Coin, energy = gm.IronBallEnergy, total = gm.TotalDestroyRoomCount();
    Room* room = MakeRoom();
    room->Hit(100, Vector3(0, 6, 0));
    // The hit of 100 has already killed the room, so this call and the hit after it must neither
    // pay again nor push the points below 0.
    room->Die();
    room->Hit(5, Vector3(0, 6, 0));
    EXPECT_EQ(gm.Coin, coin + 7);
    EXPECT_EQ(gm.IronBallEnergy, energy + 3);
    EXPECT_EQ(gm.TotalDestroyRoomCount(), total + 1);
    EXPECT_EQ(room->curHp(), 0);
    EXPECT_FALSE(room->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(RoomTest, ARoomAtZeroHitPointsIgnoresHits) {
    Room* room = MakeRoom(0);
    room->Hit(5, Vector3(0, 6, 0));
    EXPECT_EQ(room->curHp(), 0);
    // Zero points alone do not make a room dead. The hit is ignored before it can destroy
    // anything, so no death follows.
    EXPECT_FALSE(room->IsDie());
}

TEST_F(RoomTest, TheDeadRoomsPiecesFlyShrinkAndGo) {
    Room* room = MakeRoom();
    Vector3 start = room->pieces()[2]->position();
    room->Die();
    // The pieces are still there after 1.5 s but gone after 1.5 + 1.6 = 3.1 s, so the two runs
    // look at them before and after their removal.
    Run(1.5f);
    ASSERT_TRUE(room->pieces()[2]);
    // Dents stop at 0.9, so a smaller scale must come from the shrinking after death.
    EXPECT_LT(room->pieces()[2]->localScale().x, 0.9f);
    EXPECT_LT(room->pieces()[2]->position().y, start.y);  // gravity wins over the push
    Run(1.6f);
    for (auto& p : room->pieces()) EXPECT_FALSE(p);
    EXPECT_TRUE(room->gameObject()->IsAlive());  // the room itself stays
}

TEST_F(RoomTest, ContactRules) {
    GameManager& gm = GameManager::inst();
    // A collider without a body changes nothing.
    Room* room = MakeRoom();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    room->OnTriggerEnter(wall->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(room->IsDie());

    // A room destroyer's event fires first, then the room dies and pays like any other destruction.
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    // A kinematic body is not moved by gravity or contacts. The trigger is called by hand below,
    // so no physics step is needed.
    ball->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* ballCollider = ball->AddComponent<engine::SphereCollider>();
    auto* destroyer = ball->AddComponent<Game::RoomDestroyer>();
    std::vector<bool> seenAlive;
    // Records whether the event names this very room and finds it still alive. A list with exactly
    // one true entry then shows both the order and that the event fired once.
    destroyer->OnDestroy += [&](Room* r) { seenAlive.push_back(r == room && !r->IsDie()); };
    const int coin = gm.Coin;
    room->OnTriggerEnter(ballCollider);
    EXPECT_EQ(seenAlive, (std::vector<bool>{true}));
    EXPECT_TRUE(room->IsDie());
    EXPECT_EQ(gm.Coin, coin + 7);

    // The platform that reaches a room takes the contact damage.
    Room* second = MakeRoom();
    engine::GameObject* deck = engine::GameObject::Create("Platform");
    deck->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* deckCollider = deck->AddComponent<engine::BoxCollider>();
    auto* platform = deck->AddComponent<Game::WorkPlatform>();
    second->OnTriggerEnter(deckCollider);
    // The contact is enough to kill a platform with its starting hit points, and the room is left
    // standing.
    EXPECT_TRUE(platform->IsDie());
    EXPECT_FALSE(second->IsDie());
}
