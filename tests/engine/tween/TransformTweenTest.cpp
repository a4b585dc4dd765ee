// Tweens of transforms: moves, rotations, scales, look-at, shakes and paths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/engine/tween/TweenWorld.h"

using namespace engine;
using tween_test::TweenWorld;

namespace {

// Compares axis by axis with non-fatal checks, so a failing position reports each wrong axis and
// the test runs on. The default tolerance absorbs float error from summed frame times. Tests that
// need an exact landing compare with EXPECT_EQ instead.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTweens : public TweenWorld {};

}  // namespace

TEST_F(TransformTweens, MoveGoesInWorldSpaceAndLocalMoveUnderTheParent) {
    Transform* parent = MakeTransform("parent", {10, 0, 0});
    // The scale of 2 makes a local distance differ from a world one, so mixing up the two spaces
    // shows in the numbers.
    parent->setLocalScale({2, 2, 2});
    Transform* world = MakeTransform("world");
    // Parenting with the default argument leaves the object at the world origin, which is where
    // its move must start. Passing false, as for the other object, keeps the local values instead,
    // so that one begins at the parent's (10, 0, 0).
    world->SetParent(parent);
    Transform* local = MakeTransform("local");
    local->SetParent(parent, false);
    Tweens::Move(world, {0, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMove(local, {0, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    ExpectNear(world->position(), {0, 2, 0});
    ExpectNear(local->localPosition(), {0, 2, 0});
    Seconds(0.5f);
    ExpectNear(world->position(), {0, 4, 0});
    // The local target passes through the parent: 4 × 2 = 8 up, plus the parent's offset of 10
    // along x.
    ExpectNear(local->position(), {10, 8, 0});
}

TEST_F(TransformTweens, MoveTakesItsStartWhereTheObjectStandsAfterTheDelay) {
    Transform* t = MakeTransform();
    Tweens::Move(t, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // The object is shifted halfway through the delay. The start is read when the delay ends, so
    // half the move from (0, 0, 10) to (10, 0, 0) is (5, 0, 5). A start taken at creation would
    // give (5, 0, 0).
    t->setPosition({0, 0, 10});
    Seconds(0.25f + 0.5f);
    ExpectNear(t->position(), {5, 0, 5}, 1e-3f);
}

TEST_F(TransformTweens, SnappingRoundsToWholeUnits) {
    Transform* t = MakeTransform();
    Tweens::Move(t, {10, 0, 0}, 1.0f, true).SetEase(Ease::Linear);
    // 0.33 s rounds to 20 frames, or a third of a second. The unsnapped x would be about 3.33,
    // which snapping turns into exactly 3, hence the comparison without a tolerance.
    Seconds(0.33f);
    EXPECT_EQ(t->position().x, 3.0f);
}

TEST_F(TransformTweens, RotationsScalesAndLookAtReachTheirTargets) {
    Transform* quat = MakeTransform("quat");
    Transform* euler = MakeTransform("euler");
    Transform* scaled = MakeTransform("scaled");
    Transform* looker = MakeTransform("looker", {1, 0, 1});
    Tweens::Rotate(quat, Quaternion::AngleAxis(90, Vector3::up()), 1.0f).SetEase(Ease::Linear);
    // This tween and the look-at keep the default ease, so they are checked only at the end, where
    // the ease no longer matters. The linear ones are also checked at half time: 45 of 90 degrees,
    // and scale 2 between 1 and 3.
    Tweens::LocalRotate(euler, Vector3{0, 0, 60}, 1.0f);
    Tweens::Scale(scaled, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LookAt(looker, {1, 0, -5}, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Quaternion::Angle(quat->rotation(), Quaternion::identity()), 45.0f, 0.01f);
    ExpectNear(scaled->localScale(), {2, 2, 2});
    Seconds(0.5f);
    EXPECT_TRUE(quat->rotation() == Quaternion::AngleAxis(90, Vector3::up()));
    EXPECT_TRUE(euler->localRotation() == Quaternion::Euler(0, 0, 60));
    ExpectNear(scaled->localScale(), {3, 3, 3});
    // From (1, 0, 1) the point (1, 0, -5) lies straight along negative z, so the expected forward
    // vector is a plain axis.
    ExpectNear(looker->forward(), {0, 0, -1});
}

TEST_F(TransformTweens, ShakeStaysWithinItsStrengthAndEndsExactlyAtItsStart) {
    struct Case {
        const char* name;
        Vector3 strength;
        int vibrato;
        float randomness;
        bool snapping, fadeOut;
    };
    const Case cases[] = {
        {"default", {0.5f, 0.5f, 0.5f}, 10, 90, false, true},
        {"no fade-out", {0.5f, 0.5f, 0.5f}, 10, 90, false, false},
        {"one axis", {2, 0, 0}, 20, 180, false, true},
        {"straight back", {1, 1, 1}, 5, 0, false, false},
        {"snapping", {3, 3, 3}, 10, 90, true, true},
    };
    // Fractional coordinates make the exact comparison at the end meaningful: the snapping case
    // must return to 1.3 and not to the rounded 1.
    const Vector3 start{1.3f, -2.7f, 0.1f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform(c.name, start);
        Tweens::ShakePosition(t, 0.5f, c.strength, c.vibrato, c.randomness, c.snapping, c.fadeOut);
        bool moved = false;
        // The shake lasts 30 frames. The first 29 are checked against the strength on each axis,
        // and the last one separately, since it must land on the start without any tolerance.
        for (int f = 0; f < 29; ++f) {
            Frames(1);
            Vector3 off = t->localPosition() - start;
            // Remembers whether the object ever got more than 0.01 units away. Without this, a
            // shake that did nothing would pass all the range checks.
            moved = moved || off.sqrMagnitude() > 1e-4f;
            // Snapping may round up to half a unit further.
            const float slack = c.snapping ? 0.5f : 1e-4f;
            EXPECT_LE(std::fabs(off.x), c.strength.x + slack);
            EXPECT_LE(std::fabs(off.y), c.strength.y + slack);
            EXPECT_LE(std::fabs(off.z), c.strength.z + slack);
        }
        EXPECT_TRUE(moved);
        Frames(1);
        const Vector3 end = t->localPosition();
        EXPECT_EQ(end.x, start.x);
        EXPECT_EQ(end.y, start.y);
        EXPECT_EQ(end.z, start.z);
    }
    // Every shake from the loop has run out by now, so none may be left in the manager.
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TransformTweens, CompletingAShakePutsTheObjectBackAtOnce) {
    Transform* t = MakeTransform("t", {4, 5, 6});
    Tween shake = Tweens::ShakePosition(t, 2.0f, 1.0f);
    Frames(7);
    EXPECT_FALSE(t->position() == Vector3(4, 5, 6));
    // No frame runs between this call and the check, so Complete itself has to write the start
    // position back. The shake is only 7 frames into its 2 seconds.
    shake.Complete();
    EXPECT_EQ(t->position(), Vector3(4, 5, 6));
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TransformTweens, ShakeDrawsFromTheSeededRandomSource) {
    auto run = [this](uint64_t seed) {
        // Seeding comes before the shake is created, so numbers drawn at creation belong to the
        // seeded sequence too.
        Random::InitState(seed);
        Transform* t = MakeTransform();
        Tweens::ShakePosition(t, 1.0f, 1.0f);
        std::vector<Vector3> seen;
        // Only 20 of the shake's 60 frames are recorded, so shakes from earlier runs are still
        // alive during later ones. Equal seeds give equal recordings only if those older shakes do
        // not disturb the new one's numbers.
        for (int f = 0; f < 20; ++f) {
            Frames(1);
            seen.push_back(t->position());
        }
        return seen;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(TransformTweens, LinearPathWalksItsLengthAtConstantSpeed) {
    Transform* t = MakeTransform();
    // The object's own position is the first point of the path. The legs measure 1 and 3 units, so
    // 4 seconds give one unit per second: the corner after 1 s, and z = 1.5 after 2.5 s. Equal
    // time per leg would reach the corner only after 2 s.
    const Vector3 points[] = {{1, 0, 0}, {1, 0, 3}};
    Tweens::Path(t, points, 4.0f).SetEase(Ease::Linear);
    Seconds(1.0f);
    ExpectNear(t->position(), {1, 0, 0}, 1e-3f);
    Seconds(1.5f);
    ExpectNear(t->position(), {1, 0, 1.5f}, 1e-3f);
    Seconds(1.5f);
    EXPECT_EQ(t->position(), Vector3(1, 0, 3));
}

TEST_F(TransformTweens, CatmullRomPathPassesThroughEveryPointInThreeDimensions) {
    const std::vector<Vector3> points = {{2, 1, 0}, {2, 3, 2}, {0, 0, 4}};
    struct Walk {
        std::vector<Vector3> seen;
        float speedSpread;  // longest step / shortest step
    };
    // Walks the same curve with a given resolution and records the start plus one position per
    // frame, 121 in all for 2 seconds. Each walk uses a fresh transform, because the path begins
    // where the object stands.
    auto walk = [&](int resolution) {
        Transform* t = MakeTransform();
        Tweens::Path(t, points, 2.0f, PathType::CatmullRom, resolution).SetEase(Ease::Linear);
        Walk w{{t->position()}, 0.0f};
        for (int f = 0; f < 120; ++f) {
            Frames(1);
            w.seen.push_back(t->position());
        }
        // The ratio of the longest to the shortest step measures how even the speed is; 1 would be
        // perfectly constant.
        float shortest = 1e9f, longest = 0.0f;
        for (size_t i = 1; i < w.seen.size(); ++i) {
            const float d = Vector3::Distance(w.seen[i - 1], w.seen[i]);
            shortest = std::min(shortest, d);
            longest = std::max(longest, d);
        }
        w.speedSpread = longest / shortest;
        return w;
    };
    const Walk coarse = walk(10), fine = walk(40);
    for (const Vector3& p : points) {
        // A point can be passed between two frames, so the nearest recorded position only has to
        // come close. The straight legs alone add up to about 9.2 units, roughly 0.08 per frame,
        // which is why the limit is 0.1.
        float nearest = 1e9f;
        for (const Vector3& s : coarse.seen) nearest = std::min(nearest, Vector3::Distance(s, p));
        EXPECT_LT(nearest, 0.1f) << p;
    }
    EXPECT_EQ(coarse.seen.back(), points.back());
    // Equal times cover nearly equal distances; the finer the measure, the more even.
    EXPECT_LT(coarse.speedSpread, 1.25f);
    EXPECT_LT(fine.speedSpread, 1.02f);
}

TEST_F(TransformTweens, EndlessBackAndForthPathRunsBackOverItsWay) {
    Transform* t = MakeTransform("resident", {0, 1, 0});
    // The first and last points are the same, so the path visits (2, 1, 0) twice. Its end, not the
    // first visit, is what is expected after one second.
    const Vector3 points[] = {{2, 1, 0}, {2, 1, 2}, {0, 1, 2}, {2, 1, 0}};
    int steps = 0;
    Tween path = Tweens::Path(t, points, 1.0f, PathType::CatmullRom, 10)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .OnUpdate([&steps] { ++steps; });
    Seconds(0.25f);
    // Kept for the return trip: at 1.75 s the second loop has run three quarters of the way back,
    // which is again a quarter of the path from the start.
    const Vector3 quarter = t->position();
    Seconds(0.75f);
    ExpectNear(t->position(), {2, 1, 0}, 1e-3f);
    Seconds(0.75f);
    ExpectNear(t->position(), quarter, 1e-3f);  // on the way back
    Seconds(0.25f);
    ExpectNear(t->position(), {0, 1, 0}, 1e-3f);
    Seconds(3.0f);
    EXPECT_TRUE(path.IsActive());
    // The waits add up to 5 seconds, or 300 frames, with one update in each, including those where
    // the direction turns.
    EXPECT_EQ(steps, 300);
    path.Kill();
}

TEST_F(TransformTweens, DestroyingTheObjectStopsItsTweens) {
    Transform* t = MakeTransform();
    bool called = false;
    Tween move = Tweens::Move(t, {5, 0, 0}, 1.0f).OnComplete([&called] { called = true; });
    Tween shake = Tweens::ShakePosition(t, 1.0f, 1.0f);
    // Tied to another object as well: the transform going away still ends it.
    Tween retied = Tweens::Scale(t, 2.0f, 1.0f).SetTarget(GameObject::Create("other"));
    Frames(3);
    // The transform goes with its object, so from here on only the tween handles are used.
    DestroyImmediate(t->gameObject());
    Seconds(1.0f);
    // The second just waited is as long as the move. A move that had merely run on would have
    // completed and set this flag.
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(retied.IsActive());
}

TEST_F(TransformTweens, NoTransformGivesAnInactiveTweenAndAnError) {
    // The counter may already hold errors from earlier, so the test compares against its value
    // beforehand. Exactly one is added: chaining SetEase onto the inactive tween reports nothing
    // further.
    const int errors = Log::ErrorCount();
    Tween t = Tweens::Move(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
}
