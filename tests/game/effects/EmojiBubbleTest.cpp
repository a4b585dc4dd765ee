/*
 * Checks how an emoji bubble pops up, swaps its emoji and faces the camera. Each test spawns a
 * bubble from the template, then steps the world with Frame or Run and reads the transforms back.
 * The new emoji and the reset scale are there as soon as ShowEmoji returns; the pop, the removal
 * of the old emoji and the turn to the camera need frames.
 */
#include <gtest/gtest.h>

#include "app/motion/LookAtTarget.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "game/effects/EffectsWorld.h"
#include "game/effects/EmojiBubble.h"

using engine::Vector3;
using Game::EmojiBubble;
using Game::EmojiType;

namespace {

class EmojiBubbleTest : public gametest::EffectsWorld {
protected:
    EmojiBubble* MakeBubble() {
        engine::GameObject* g = Spawn("Prefabs/Emoji/EmojiBubble");
        return g ? g->GetComponent<EmojiBubble>() : nullptr;
    }
};

}  // namespace

TEST_F(EmojiBubbleTest, StartsHiddenAndPopsUpToItsScaleWithAnOvershoot) {
    EmojiBubble* bubble = MakeBubble();
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::zero());
    bubble->ShowEmoji(EmojiType::Sleep);
    float largest = 0;
    // Thirty frames are half a second. The peak is collected frame by frame because the overshoot
    // is over by the end, when the scale has settled at 2.
    for (int i = 0; i < 30; ++i) {
        Frame();
        largest = std::max(largest, bubble->transform()->localScale().x);
    }
    EXPECT_GT(largest, 2.0f);  // the back-out ease overshoots
    Run(0.1f);
    EXPECT_NEAR(bubble->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(EmojiBubbleTest, TheEmojiSitsOnTheEmojiParentWithUnitPlacement) {
    EmojiBubble* bubble = MakeBubble();
    const struct {
        EmojiType type;
        const char* name;
    } cases[] = {{EmojiType::Sleep, "SleepEmoji"},
                 {EmojiType::Angry, "AngryEmoji"},
                 {EmojiType::Muscle, "MuscleEmoji"},
                 {EmojiType::Fear, "FearEmoji"}};
    for (const auto& c : cases) {
        bubble->ShowEmoji(c.type);
        engine::GameObject* emoji = bubble->emoji();
        ASSERT_TRUE(emoji) << c.name;
        EXPECT_EQ(emoji->name(), c.name);
        EXPECT_EQ(emoji->transform()->parent()->name(), "EmojiParent");
        EXPECT_EQ(emoji->transform()->localPosition(), Vector3::zero());
        EXPECT_EQ(emoji->transform()->localScale(), Vector3::one());
        EXPECT_TRUE(emoji->transform()->localRotation() == engine::Quaternion::identity());
    }
}

TEST_F(EmojiBubbleTest, ShowingAgainReplacesTheEmojiEvenOfTheSameType) {
    EmojiBubble* bubble = MakeBubble();
    bubble->ShowEmoji(EmojiType::Angry);
    // The Ref turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> first(bubble->emoji());
    Run(0.6f);
    bubble->ShowEmoji(EmojiType::Angry);
    EXPECT_NE(bubble->emoji(), first.get());
    EXPECT_EQ(bubble->transform()->localScale(), Vector3::zero());  // the pop plays again
    // The replaced emoji is gone after a frame, so the handle and the child count are checked only
    // then.
    Frame();
    EXPECT_FALSE(first);
    auto* parent = bubble->transform()->Find("Cloud/EmojiParent");
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(EmojiBubbleTest, TheBubbleTurnsToTheMainCamera) {
    // The camera has to exist before the bubble, as the target is read right after the spawn with
    // no frame between.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->setPosition(Vector3(0, 0, -50));
    EmojiBubble* bubble = MakeBubble();
    auto* lookAt = bubble->GetComponent<app::LookAtTarget>();
    EXPECT_EQ(lookAt->target(), cam->transform());
    Frame();
    EXPECT_NEAR(bubble->transform()->forward().z, -1.0f, 1e-4f);
}
