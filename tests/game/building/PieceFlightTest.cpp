#include <gtest/gtest.h>

#include <algorithm>

#include "game/building/PieceFlight.h"

using engine::Bounds;
using engine::Vector3;
using Game::PieceFlight;

namespace {
// The storeys below a room whose floor is at y = 25: 24 wide, 14 deep, down to the ground at 0.
Bounds Below() {
    Bounds b;
    b.SetMinMax(Vector3(-12, 0, -7), Vector3(12, 25, 7));
    return b;
}

Vector3 Fly(Vector3 from, Vector3 velocity, float seconds, PieceFlight* out = nullptr) {
    PieceFlight f(velocity, Vector3(0, 0, 0));
    Vector3 p = from;
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) f.Step(p, 1.0f / 60.0f, Below(), 0.0f);
    if (out) *out = f;
    return p;
}
}  // namespace

TEST(PieceFlight, KeepsOutOfTheStoreysBelowAndStopsAtTheGround) {
    struct Case {
        const char* what;
        Vector3 from, velocity;
        float seconds;
        Vector3 near;  // where it ends up
    } cases[] = {
        {"a floor piece lands on the top", {0, 26, 0}, {0, 0, 0}, 2.0f, {0, 25, 0}},
        // 0.93 s of fall at 2 m/s, then a third of a metre of sliding
        {"a front piece falls past the front to the street", {0, 26, -7.5f}, {0, 0, -2}, 2.0f, {0, 0, -9.7f}},
        {"a piece thrown at the front wall stays at its face",
         {0, 20, -9},
         {0, 0, 5},
         0.5f,
         {0, 20 - 7.5f, -7}},
        {"a piece beside the building falls to the ground", {20, 10, 0}, {0, 0, 0}, 2.0f, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceFlight f;
        Vector3 p = Fly(c.from, c.velocity, c.seconds, &f);
        EXPECT_NEAR(p.y, c.near.y, 0.6f);
        EXPECT_NEAR(p.z, c.near.z, 0.6f);
        EXPECT_NEAR(p.x, c.near.x, 0.6f);
    }
}

TEST(PieceFlight, ALandedPieceSlidesToAStopAndFallsOffAnEdge) {
    PieceFlight f;
    // Landing on the top with a little sideways speed: it stops on the top.
    Vector3 p = Fly({0, 26, 0}, {1, 0, 0}, 3.0f, &f);
    EXPECT_TRUE(f.landed());
    EXPECT_NEAR(p.y, 25.0f, 1e-4f);
    EXPECT_LT(f.velocity().magnitude(), 0.01f);
    // Sliding fast off the side of the top: it falls on down to the ground.
    p = Fly({11, 26, 0}, {20, 0, 0}, 3.0f, &f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_GT(p.x, 12.0f);
}

// A spinning beam comes down on the storeys below: whatever its turn, its lowest point stays on or above
// their top, and it comes to rest lying on it; a piece beside the building rests on the ground.
TEST(PieceFlight, ATurningPiecesLowestPointNeverGoesUnderTheTopOrTheGround) {
    struct Case {
        const char* what;
        Vector3 from;
        float floorY;
    } cases[] = {{"on the storeys below", {2, 40, 1}, 25.0f}, {"beside the building", {30, 40, 0}, 0.0f}};
    const Vector3 beam(6.0f, 0.4f, 0.4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceFlight f(Vector3(0, -5, 0), Vector3(90, 230, 140));
        Vector3 p = c.from;
        engine::Quaternion turn = engine::Quaternion::identity();
        float lowest = 1e9f;
        for (int frame = 0; frame < 600; ++frame) {
            turn = turn * engine::Quaternion::Euler(f.Turn(1.0f / 60.0f));
            const float half = PieceFlight::HalfHeightOf(turn, beam);
            f.Step(p, 1.0f / 60.0f, Below(), 0.0f, half);
            lowest = std::min(lowest, p.y - half);
            ASSERT_GE(p.y - half, c.floorY - 1e-3f) << "frame " << frame;
        }
        EXPECT_TRUE(f.landed());
        EXPECT_NEAR(lowest, c.floorY, 1e-3f);
    }
}

TEST(PieceFlight, HalfHeightIsTheVerticalReachOfTheTurnedBox) {
    const Vector3 size(6, 1, 2);
    EXPECT_NEAR(PieceFlight::HalfHeightOf(engine::Quaternion::identity(), size), 0.5f, 1e-5f);
    EXPECT_NEAR(PieceFlight::HalfHeightOf(engine::Quaternion::Euler(0, 0, 90), size), 3.0f, 1e-4f);
    EXPECT_NEAR(PieceFlight::HalfHeightOf(engine::Quaternion::Euler(90, 0, 0), size), 1.0f, 1e-4f);
}
