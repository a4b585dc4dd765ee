/*
 * Drives position and scale shakers on game objects through frames of 0.02 s and checks how a
 * shake starts, ends and restores the transform. Shake with false as its last argument leaves a
 * running shake alone, while true puts the object back and starts anew. Run moves the engine on,
 * so isShaking and the transform are read between stretches of frames.
 */
#include <gtest/gtest.h>

#include "MotionWorld.h"
#include "app/motion/PositionShaker.h"
#include "app/motion/ScaleShaker.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

using namespace app;
using engine::GameObject;
using engine::Vector3;

namespace {
class ShakerTest : public motion_test::MotionWorld {};
}  // namespace

TEST_F(ShakerTest, ASecondShakeIsIgnoredUnlessForced) {
    auto* g = GameObject::Create("room");
    g->transform()->setPosition({0, 5, 0});
    auto* s = g->AddComponent<PositionShaker>();
    s->Shake(0.5f, 1.0f, false);
    Run(0.2f);
    ASSERT_TRUE(s->isShaking());
    Vector3 mid = g->transform()->position();
    // mid must differ from the resting place, or the equality after the ignored call would also
    // hold for a shake that had been reset.
    EXPECT_GT(Vector3::Distance(mid, {0, 5, 0}), 1e-3f);
    s->Shake(2.0f, 1.0f, false);  // ignored: the first one ends on time
    EXPECT_EQ(g->transform()->position(), mid);
    // 0.2 s and 0.32 s make 0.52 s, one frame past the 0.5 s shake; had the 2 s call been taken,
    // it would still be running.
    Run(0.32f);
    EXPECT_FALSE(s->isShaking());
    EXPECT_EQ(g->transform()->position(), Vector3(0, 5, 0));

    s->Shake(0.5f, 1.0f, false);
    Run(0.2f);
    s->Shake(0.5f, 1.0f, true);  // forced: back at its place first, then a new shake
    EXPECT_EQ(g->transform()->position(), Vector3(0, 5, 0));
    EXPECT_TRUE(s->isShaking());
    Run(0.52f);
    EXPECT_EQ(g->transform()->position(), Vector3(0, 5, 0));
}

TEST_F(ShakerTest, ShakeStrengthIsInWorldUnderAScaledParent) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->setLocalScale({4, 4, 4});
    auto* g = GameObject::Create("child", parent->transform());
    auto* s = g->AddComponent<PositionShaker>();
    s->Shake(1.0f, 1.0f, false);
    float most = 0;
    for (int i = 0; i < 50; ++i) {
        Run(0.02f);
        most = std::max(most, g->transform()->position().magnitude());
    }
    EXPECT_GT(most, 0.05f);
    // A strength of 1 on each of three axes gives at most the square root of 3, about 1.73; in the
    // parent's units it could reach about 6.9.
    EXPECT_LE(most, 1.8f);  // world offset bounded by the strength per axis, not four times it
}

TEST_F(ShakerTest, TinyArgumentsTakeTheDefaults) {
    auto* g = GameObject::Create("room");
    auto* s = g->AddComponent<PositionShaker>();
    // A duration of 0 falls back to this 0.4 s: still shaking after 0.3 s, over after 0.42 s.
    s->_defalutShakeDuraiotn = 0.4f;
    s->Shake(0, 0, false);
    Run(0.3f);
    EXPECT_TRUE(s->isShaking());
    Run(0.12f);
    EXPECT_FALSE(s->isShaking());
}

TEST_F(ShakerTest, ScaleShakeShrinksThenRestores) {
    auto* g = GameObject::Create("room");
    g->transform()->setLocalScale({2, 2, 2});
    auto* s = g->AddComponent<ScaleShaker>();
    s->Shake(0.2f, 0.1f, false);
    Run(0.1f);
    // Half way through, the scale is lowered by the strength as a fraction: 2 × (1 − 0.1) = 1.8.
    EXPECT_NEAR(g->transform()->localScale().x, 1.8f, 1e-3f);
    s->Shake(0.2f, 0.5f, false);  // ignored while running
    Run(0.1f);
    EXPECT_NEAR(g->transform()->localScale().x, 2.0f, 1e-3f);
    Run(0.02f);
    EXPECT_FALSE(s->isShaking());
}

TEST_F(ShakerTest, AForcedScaleShakeRestoresTheScaleFirst) {
    auto* g = GameObject::Create("room");
    auto* s = g->AddComponent<ScaleShaker>();
    s->Shake(0.2f, 0.5f, false);
    Run(0.06f);
    EXPECT_LT(g->transform()->localScale().x, 0.99f);
    s->Shake(0.2f, 0.1f, true);
    EXPECT_EQ(g->transform()->localScale(), Vector3::one());
    Run(0.1f);
    EXPECT_NEAR(g->transform()->localScale().x, 0.9f,
                1e-3f);  // from the restored scale, not the squeezed one
}

TEST_F(ShakerTest, DestroyingTheObjectEndsItsShakeQuietly) {
    auto* g = GameObject::Create("room");
    g->AddComponent<PositionShaker>()->Shake(1, 1, false);
    g->AddComponent<ScaleShaker>()->Shake(1, 0.5f, false);
    Run(0.1f);
    engine::Destroy(g);
    // With the 0.1 s before, this outlasts both 1 s shakes, so a surviving tween would have come
    // to its end.
    Run(1.2f);  // no callback reaches the destroyed shakers
    EXPECT_EQ(engine::TweenManager::inst().activeCount(), 0);
}
