/*
 * Covers rooms that hold one or more interiors and show one of them, chosen in the first frame,
 * from which the residents and further pieces are taken. The fixture spawns a prefab by name, sets
 * 100 hit points and runs that frame, so the tests begin with the choice made. Later tests follow
 * damage from the room to its residents: the first hit starts their reactions, and death turns
 * them into ragdolls that the explosion pushes. Tests that look at the draw seed the random
 * generator themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/building/Resident.h"
#include "game/building/TransparentRoom.h"
#include "game/effects/EffectsWorld.h"
#include "game/effects/EmojiBubble.h"

using engine::Vector3;
using Game::Resident;
using Game::TransparentRoom;

namespace {

class TransparentRoomTest : public gametest::EffectsWorld {
protected:
    // The returned pointer is borrowed from the scene: it dangles once the room's object has been
    // destroyed.
    TransparentRoom* MakeRoom(const std::string& name = "TestTransparentRoom") {
        engine::GameObject* g = Spawn("Prefabs/Rooms/" + name);
        auto* room = g->GetComponent<TransparentRoom>();
        room->SetHp(100);
        Frame();  // the first frame picks the interior
        return room;
    }
    static std::string ParentName(const engine::Transform* t) { return t->parent()->gameObject()->name(); }
};

}  // namespace

TEST_F(TransparentRoomTest, TheFirstFramePicksOneInteriorWithItsResidentsAndPieces) {
    std::set<std::string> picked;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the room is made, because the choice is drawn during the first frame
        // inside MakeRoom. Fixed seeds keep the result repeatable.
        engine::Random::InitState(seed);
        TransparentRoom* room = MakeRoom();
        engine::Transform* scene = room->transform()->Find("Scene");
        ASSERT_TRUE(room->activeScene());
        int active = 0;
        for (engine::Transform* interior : scene->children())
            active += interior->gameObject()->activeSelf() ? 1 : 0;
        // The count covers every child of Scene, so two interiors shown at once fail just as none
        // would.
        EXPECT_EQ(active, 1);
        const std::string chosen = room->activeScene()->name();
        picked.insert(chosen);

        ASSERT_EQ(room->residents().size(), 3u);
        for (auto& r : room->residents()) {
            EXPECT_TRUE(r->transform()->IsChildOf(room->activeScene()));
            EXPECT_EQ(r->room.get(), room);
        }
        // The pivot's pieces first, then the interior's.
        ASSERT_EQ(room->pieces().size(), 4u);
        // The last letter of the interior's name marks its pieces. For InteriorA the suffix is A,
        // so entries 2 and 3 must be BedA and LampA, while the two walls belong to the pivot and
        // carry no suffix.
        const std::string suffix = chosen.substr(chosen.size() - 1);
        const char* expected[] = {"WallL", "WallR", "Bed", "Lamp"};
        for (size_t i = 0; i < 4; ++i) {
            std::string name = expected[i];
            if (i >= 2) name += suffix;
            EXPECT_EQ(ParentName(room->pieces()[i].get()), name);
        }
        // The frame lets the destruction take effect, so rooms do not pile up from one seed to the
        // next.
        engine::Destroy(room->gameObject());
        Frame();
    }
    EXPECT_GE(picked.size(), 2u);  // the draw varies with the seed
}

TEST_F(TransparentRoomTest, ASingleInteriorIsAlwaysUsed) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        TransparentRoom* room = MakeRoom("TestSingleRoom");
        ASSERT_TRUE(room->activeScene());
        EXPECT_EQ(room->activeScene()->name(), "Only");
        EXPECT_EQ(room->residents().size(), 1u);
        EXPECT_EQ(room->pieces().size(), 3u);
    }
}

TEST_F(TransparentRoomTest, OnlyTheFirstHitStartsTheReactions) {
    TransparentRoom* room = MakeRoom();
    Resident* angry = room->residents()[0].get();
    EXPECT_FALSE(room->isStartAttacked());
    room->Hit(10, room->transform()->position());
    EXPECT_TRUE(room->isStartAttacked());
    EXPECT_EQ(room->curHp(), 90);
    // A repeated reaction would replace the emoji with a new object of the same name, which the
    // name could not reveal. The Ref would turn false.
    engine::Ref<engine::GameObject> angryEmoji(angry->emojiBubble()->emoji());
    EXPECT_EQ(angryEmoji->name(), "AngryEmoji");
    room->Hit(10, room->transform()->position());
    EXPECT_EQ(room->curHp(), 80);
    // A destroyed object goes by the end of a frame, so one must pass before asking whether this
    // one survived.
    Frame();
    EXPECT_TRUE(angryEmoji);  // not shown again
}

TEST_F(TransparentRoomTest, DeathKillsTheResidentsFirstAndTheExplosionFlingsTheirSpines) {
    TransparentRoom* room = MakeRoom();
    room->Hit(10, Vector3::zero());  // they react first
    // The first hit left 90 points, so this one is deadly.
    room->Hit(1000, Vector3::zero());
    EXPECT_TRUE(room->IsDie());
    for (auto& r : room->residents()) {
        EXPECT_TRUE(r->isDie());
        EXPECT_EQ(r->emojiBubble()->emoji()->name(), "FearEmoji");
        EXPECT_FALSE(r->tween().IsActive());
        auto* spine =
            r->transform()->Find("Model/Bip001 Pelvis/Bip001 Spine1")->GetComponent<engine::Rigidbody>();
        auto* whole = r->transform()->Find("Model/Bip001 Pelvis")->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(spine && whole);
        // The ragdoll flies as one body, which the push on its spine moves: (0, 10, 0) up, plus up to 3
        // away from the room's origin, per unit of the spine's mass.
        const Vector3 momentum = whole->velocity() * whole->mass();
        // With a spine of mass 2, for instance, the upward momentum must be at least 20 and the
        // total at most 26, since lengths of 10 and 3 add up to no more than 13 per unit of mass.
        // The 1e-3 absorbs rounding.
        EXPECT_GT(momentum.y, spine->mass() * 10.0f - 1e-3f);
        EXPECT_LT(momentum.magnitude(), spine->mass() * (10.0f + 3.0f) + 1e-3f);
        EXPECT_GT(spine->velocity().y, 0.0f);
    }
}

TEST_F(TransparentRoomTest, AHitThatDestroysTheRoomLeavesTheDeadResidentsLyingStill) {
    TransparentRoom* room = MakeRoom();
    // The room's first hit is also its last. The reactions count as started, yet the residents die
    // within the same call, so no fear run may be left active.
    room->Hit(1000, Vector3::zero());
    EXPECT_TRUE(room->isStartAttacked());
    for (auto& r : room->residents()) {
        EXPECT_TRUE(r->isDie());
        EXPECT_EQ(r->emojiBubble()->emoji()->name(), "FearEmoji");
        EXPECT_FALSE(r->tween().IsActive());  // the fearful one does not start running
    }
}

TEST_F(TransparentRoomTest, SetColliderGivesEveryInteriorPieceABoxCollider) {
    TransparentRoom* room = MakeRoom();
    engine::Transform* scene = room->transform()->Find("Scene");
    // One mesh gets another kind of collider beforehand. If SetCollider merely added a box, this
    // mesh would end up with two colliders and fail the count below.
    scene->Find("InteriorA/Env/BedA/Mesh")->gameObject()->AddComponent<engine::SphereCollider>();
    room->SetCollider();
    for (engine::Transform* interior : scene->children()) {
        // The argument true includes inactive objects, which is needed because every interior but
        // the chosen one is switched off and must get its colliders too.
        for (auto* r : interior->Find("Env")->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            auto colliders = r->gameObject()->GetComponents<engine::Collider>();
            ASSERT_EQ(colliders.size(), 1u) << interior->name();
            EXPECT_TRUE(dynamic_cast<engine::BoxCollider*>(colliders[0])) << interior->name();
        }
    }
}
