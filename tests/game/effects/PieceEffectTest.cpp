/*
 * Checks the life of a piece effect: creating its pieces, shrinking or throwing them, switching
 * itself off and starting over. The effects are written as JSON in the tests, so that count, force
 * and templates can vary. Pieces exist right after the spawn at scale zero; frames then drive the
 * scale and the timer, and activating the object again repeats the cycle with the same pieces.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/EffectsWorld.h"
#include "game/effects/PieceEffect.h"

using engine::Vector3;
using Game::PieceEffect;

namespace {

class PieceEffectTest : public gametest::EffectsWorld {
protected:
    // An effect at (0, 10, 0) with `fields` of its PieceEffect.
    PieceEffect* MakeEffect(const std::string& fields) {
        // The fields are pasted in behind a comma, so they must be at least one complete JSON
        // member without a trailing comma.
        engine::GameObject* g = SpawnText(R"({"name": "Effect", "transform": {"position": [0, 10, 0]},
            "components": [{"type": "PieceEffect", )" +
                                          fields + "}]}");
        return g ? g->GetComponent<PieceEffect>() : nullptr;
    }
};

}  // namespace

TEST_F(PieceEffectTest, PiecesShrinkLinearlyAndTheEffectSwitchesOffWhenItsTimeIsUp) {
    PieceEffect* effect = MakeEffect(R"("_count": 3, "_piecePrefabs": ["Prefabs/Effects/Pieces/Plain"])");
    ASSERT_EQ(effect->pieces().size(), 3u);
    for (auto& p : effect->pieces()) {
        EXPECT_EQ(p->transform()->localScale(), Vector3::zero());
        EXPECT_EQ(p->transform()->position(), Vector3(0, 10, 0));
        EXPECT_EQ(p->transform()->parent(), effect->transform());
    }
    // Frames of a quarter second: the scale shown in a frame is that of the time before it.
    const float expected[] = {0.2f, 0.15f, 0.1f, 0.05f};
    // With a duration of 1 s the scale is 0.2 * (1 - t), t being the time before the frame: 0
    // gives 0.2, 0.25 gives 0.15, 0.75 gives 0.05.
    for (float s : expected) {
        Frame(0.25f);
        EXPECT_NEAR(effect->pieces()[0]->transform()->localScale().x, s, 1e-5f);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
    }
    Frame(0.25f);  // the timer has reached the duration
    EXPECT_NEAR(effect->pieces()[0]->transform()->localScale().x, 0.0f, 1e-5f);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(PieceEffectTest, WithoutCountOrTemplatesNothingIsCreatedAndTheEffectOnlyTimesOut) {
    for (const char* fields : {R"("_count": 0, "_piecePrefabs": ["Prefabs/Effects/Pieces/Plain"])",
                               R"("_count": 4, "_piecePrefabs": [])"}) {
        // Either lack alone is enough to create no pieces, yet the timer runs and ends the effect
        // within 1.1 s.
        PieceEffect* effect = MakeEffect(fields);
        EXPECT_TRUE(effect->pieces().empty()) << fields;
        EXPECT_EQ(effect->transform()->childCount(), 0) << fields;
        Run(1.1f);
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << fields;
    }
}

TEST_F(PieceEffectTest, PiecesWithBodiesAreThrownUpAndOutThoseWithoutStayPut) {
    PieceEffect* thrown =
        MakeEffect(R"("_count": 6, "_force": 10, "_piecePrefabs": ["Prefabs/Effects/Pieces/Body"])");
    PieceEffect* placed = MakeEffect(R"("_count": 2, "_piecePrefabs": ["Prefabs/Effects/Pieces/Plain"])");
    Run(0.2f);
    for (auto& p : thrown->pieces()) {
        Vector3 v = p->GetComponent<engine::Rigidbody>()->velocity();
        // Thrown out but not down: the vertical part may be zero, while the whole speed must be
        // clear of it.
        EXPECT_GE(v.y, 0.0f);
        EXPECT_GT(v.magnitude(), 0.5f);
        EXPECT_LE(v.magnitude(), 10.0f + 1e-3f);  // an impulse of at most the force on a unit mass
    }
    for (auto& p : placed->pieces()) EXPECT_EQ(p->transform()->position(), Vector3(0, 10, 0));
}

TEST_F(PieceEffectTest, ALaterActivationRethrowsTheSamePieces) {
    PieceEffect* effect = MakeEffect(R"("_count": 2, "_piecePrefabs": ["Prefabs/Effects/Pieces/Plain"])");
    // A copy of the list, so that the comparison below still holds the old pieces if the effect
    // were to fill its own list anew.
    const std::vector<engine::Ref<engine::GameObject>> first = effect->pieces();
    Run(1.1f);
    ASSERT_FALSE(effect->gameObject()->activeSelf());
    // Moved while switched off: the activation itself must put the pieces at the new place, as no
    // frame runs before the checks.
    effect->transform()->setPosition(Vector3(5, 0, 0));
    effect->gameObject()->SetActive(true);
    ASSERT_EQ(effect->pieces().size(), 2u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(effect->pieces()[i].get(), first[i].get());
        EXPECT_EQ(effect->pieces()[i]->transform()->position(), Vector3(5, 0, 0));
        EXPECT_EQ(effect->pieces()[i]->transform()->localScale(), Vector3::zero());
    }
    // 1.1 s had already passed, so a timer that was not reset would switch the effect off in this
    // frame.
    Frame();
    EXPECT_TRUE(effect->gameObject()->activeSelf());  // the timer starts again
}
