/*
 * Checks how the residents of a transparent room react to hits, run in fear and die. The fixture
 * spawns one room prefab, gives it 100 hit points and runs a frame, then keeps raw pointers to the
 * first three residents of the room. The tests drive those residents through hits on the room or
 * by direct calls, and read back the emoji, the movement tween, the animator and the rigidbodies.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/building/Resident.h"
#include "game/building/TransparentRoom.h"
#include "game/effects/EffectsWorld.h"
#include "game/effects/EmojiBubble.h"

using engine::Vector3;
using Game::Resident;
using Game::TransparentRoom;

namespace {

class ResidentTest : public gametest::EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        room = Spawn("Prefabs/Rooms/TestTransparentRoom")->GetComponent<TransparentRoom>();
        room->SetHp(100);
        // The room picks its interior, and with it the resident list, in its first frame, so the
        // indexing below depends on this call.
        Frame();
        angry = room->residents()[0].get();
        fearful = room->residents()[1].get();
        calm = room->residents()[2].get();
    }
    static std::string EmojiOf(const Resident* r) { return r->emojiBubble()->emoji()->name(); }

    TransparentRoom* room = nullptr;
    Resident* angry = nullptr;
    Resident* fearful = nullptr;
    Resident* calm = nullptr;
};

}  // namespace

TEST_F(ResidentTest, TheBubbleSitsOnTheHeadAndShowsTheInitialEmoji) {
    for (Resident* r : {angry, fearful, calm}) {
        engine::Transform* bubble = r->emojiBubble()->transform();
        EXPECT_EQ(bubble->parent()->name(), "Bip001 Head");
        EXPECT_EQ(bubble->localPosition(), Vector3::zero());
    }
    EXPECT_EQ(EmojiOf(angry), "SleepEmoji");
    EXPECT_EQ(EmojiOf(calm), "MuscleEmoji");
}

TEST_F(ResidentTest, ReactionsToTheFirstHit) {
    // The Ref tests false once its object is destroyed, so it tells a kept emoji from a new one
    // with the same name.
    engine::Ref<engine::GameObject> calmEmoji(calm->emojiBubble()->emoji());
    room->Hit(1, room->transform()->position());
    Frame();
    EXPECT_EQ(EmojiOf(angry), "AngryEmoji");
    EXPECT_FALSE(angry->tween().IsActive());
    EXPECT_EQ(EmojiOf(fearful), "FearEmoji");
    EXPECT_TRUE(fearful->tween().IsActive());
    // None keeps its emoji, the very same object, until it dies.
    EXPECT_TRUE(calmEmoji);
    EXPECT_EQ(calm->emojiBubble()->emoji(), calmEmoji.get());
    Run(2.0f);
    EXPECT_EQ(calm->emojiBubble()->emoji(), calmEmoji.get());
    // The first hit left 99 of 100 points, so this one destroys the room and brings even the calm
    // resident to fear.
    room->Hit(1000, Vector3::zero());
    EXPECT_EQ(EmojiOf(calm), "FearEmoji");
}

TEST_F(ResidentTest, TheFearRunLoopsForEverInsideTheRoomAtItsOwnHeight) {
    const float y = fearful->transform()->position().y;
    const engine::Quaternion start = fearful->transform()->rotation();
    fearful->OnRoomBeginAttacked();  // without the room's shake, which would move the path's start
    const engine::Bounds bounds = room->GetBounds();
    bool turned = false;
    for (int second = 0; second < 20; ++second) {
        Run(1.0f);
        const Vector3 p = fearful->transform()->position();
        EXPECT_NEAR(p.y, y, 1e-3f);
        // The curve bends a little beyond its points, never far outside the room.
        EXPECT_LT(std::abs(p.x), bounds.extents.x + 2.0f);
        EXPECT_LT(std::abs(p.z), bounds.extents.z + 2.0f);
        // Latched over all samples, because the run may happen to face the starting direction
        // again at the last one.
        turned = turned || !(fearful->transform()->rotation() == start);
    }
    EXPECT_TRUE(fearful->tween().IsActive());
    EXPECT_TRUE(turned);  // it looks where it runs
    // Its gaze stays level while it runs on the flat path.
    EXPECT_NEAR(fearful->transform()->forward().y, 0.0f, 1e-3f);
}

TEST_F(ResidentTest, DeathStopsTheRunMakesARagdollAndStopsTheAnimator) {
    room->Hit(1, Vector3::zero());
    Run(0.5f);
    // Called on the resident while the room still has 99 points, so what follows comes from Die
    // itself and not from the room's destruction.
    fearful->Die();
    EXPECT_TRUE(fearful->isDie());
    EXPECT_FALSE(fearful->tween().IsActive());
    EXPECT_EQ(EmojiOf(fearful), "FearEmoji");
    EXPECT_FALSE(fearful->GetComponent<engine::Animator>()->enabled());
    EXPECT_EQ(fearful->GetComponentsInChildren<engine::Rigidbody>().size(), 11u);
    const Vector3 at = fearful->transform()->position();
    // Half a second more would shift the resident if the tween were still driving it.
    Run(0.5f);
    EXPECT_EQ(fearful->transform()->position(), at);
    fearful->Die();  // once only
    EXPECT_EQ(fearful->GetComponentsInChildren<engine::Rigidbody>().size(), 11u);
}

TEST_F(ResidentTest, FearRunWithoutARoomDoesNothing) {
    // The room is not hit in this test, so a tween found active below could only come from
    // FearRun.
    calm->room.reset();
    calm->FearRun();
    EXPECT_FALSE(calm->tween().IsActive());
}
