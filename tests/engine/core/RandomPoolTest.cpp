/*
 * Checks that the seeded random source keeps to its bounds and replays, and that an object pool
 * reuses what comes back to it up to a maximum. The pool test counts every callback, so a reused
 * object can be told from a new one and a kept one from a discarded one.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(RandomSource, BoundsAndDeterminism) {
    Random::InitState(42);
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);  // upper bound excluded
        // Only 3, 4, 5 and 6 are possible, so 20,000 draws without a 3 would mean the lower bound
        // is never reached.
        sawLow |= v == 3;
        float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::InitState(7);
    float a = Random::value();
    int b = Random::Range(0, 1000);
    // Replaying needs the same calls in the same order: first the float, then the integer.
    Random::InitState(7);
    EXPECT_EQ(a, Random::value());
    EXPECT_EQ(b, Random::Range(0, 1000));
}

TEST(Pool, ReusesUpToMaxSizeAndRefusesDoubleReturn) {
    int created = 0, discarded = 0, taken = 0, returned = 0;
    ObjectPool<int*> pool({.create =
                               [&] {
                                   ++created;
                                   return new int(created);
                               },
                           .onTake = [&](int*&) { ++taken; },
                           .onReturn = [&](int*&) { ++returned; },
                           .onDiscard =
                               [&](int*& p) {
                                   ++discarded;
                                   delete p;
                               },
                           .collectionCheck = true,
                           .defaultCapacity = 2,
                           .maxSize = 2});
    int* a = pool.Get();
    int* b = pool.Get();
    int* c = pool.Get();
    EXPECT_EQ(created, 3);
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);  // over the maximum: discarded
    // c was deleted inside its Release, so the pointer must not be used from here on.
    EXPECT_EQ(discarded, 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    int errors = 0;
    int id = Log::AddListener([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
    pool.Release(a);  // already idle
    Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.Get(), b);  // last returned first
    EXPECT_EQ(created, 3);
    // Three first takes plus the reuse of b; that reuse is why created stays at 3.
    EXPECT_EQ(taken, 4);
    // The over-full return of c counts too, the refused second return of a does not.
    EXPECT_EQ(returned, 3);
    pool.Release(b);
}
