/*
 * Exercises the small helpers for lists, maps, enumeration and strings, mainly at their edges:
 * empty input, an index past the end, duplicates and missing values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/ext/ZefDictionaryExtend.h"
#include "foundation/ext/ZefEnumerableExtend.h"
#include "foundation/ext/ZefListExtend.h"
#include "foundation/ext/ZefStringExtend.h"

using namespace foundation;

TEST(ZefListExtend, SafeAddAtPadsWithDefaults) {
    std::vector<int> empty;
    ZefListExtend::SafeAddAt(empty, 5, 7);
    EXPECT_EQ(empty, (std::vector<int>{0, 0, 0, 0, 0, 7}));
    // Index 2 already exists, so its value is overwritten and the size stays 6; nothing is
    // inserted.
    ZefListExtend::SafeAddAt(empty, 2, 9);
    EXPECT_EQ(empty, (std::vector<int>{0, 0, 9, 0, 0, 7}));
    // An index equal to the size appends without padding.
    ZefListExtend::SafeAddAt(empty, 6, 1);
    EXPECT_EQ(empty.back(), 1);
    EXPECT_EQ(empty.size(), 7u);
}

TEST(ZefListExtend, SoleAddRemoveAndShift) {
    std::vector<std::string> l{"a", "b", "a"};
    EXPECT_FALSE(ZefListExtend::AddSole(l, std::string("b")));
    EXPECT_TRUE(ZefListExtend::AddSole(l, std::string("c")));
    // Returns the index of the removed entry, here 0. Just the first "a" goes; the one at index 2
    // stays and moves forward.
    EXPECT_EQ(ZefListExtend::RemoveSole(l, std::string("a")), 0);
    EXPECT_EQ(l, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(ZefListExtend::RemoveSole(l, std::string("x")), -1);
    EXPECT_EQ(ZefListExtend::Shift(l), "b");
    std::vector<std::string> none;
    // An empty list yields a default-constructed value.
    EXPECT_EQ(ZefListExtend::Shift(none), "");
    ZefListExtend::AddMultiTime(none, std::string("z"), 3);
    EXPECT_EQ(none, (std::vector<std::string>{"z", "z", "z"}));
}

TEST(ZefListExtend, ShuffleIsAPermutationFromTheGameRandomSource) {
    std::vector<int> a(20), b;
    for (int i = 0; i < 20; ++i) a[i] = i;
    b = a;
    engine::Random::InitState(7);
    ZefListExtend::Shuffle(a);
    // Seeding again rewinds the engine's random source, so the second shuffle draws the same
    // numbers.
    engine::Random::InitState(7);
    ZefListExtend::Shuffle(b);
    EXPECT_EQ(a, b);  // same seed, same order
    // Sorting must bring back 0 to 19, which shows that no element was lost or doubled.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(ZefExtend, SmallHelpers) {
    std::map<std::string, int> d;
    ZefDictionaryExtend::OverAdd(d, "k", 1);
    // Replaces the value of an existing key, where std::map::insert would keep 1.
    ZefDictionaryExtend::OverAdd(d, "k", 2);
    EXPECT_EQ(d.at("k"), 2);

    std::vector<char> letters{'x', 'y'};
    std::vector<std::pair<size_t, char>> seen;
    for (auto [i, c] : ZefEnumerableExtend::Enumerate(letters)) seen.emplace_back(i, c);
    EXPECT_EQ(seen, (std::vector<std::pair<size_t, char>>{{0, 'x'}, {1, 'y'}}));

    EXPECT_EQ(ZefStringExtend::ToUpper1st(""), "");
    EXPECT_EQ(ZefStringExtend::ToUpper1st("a"), "A");
    EXPECT_EQ(ZefStringExtend::ToUpper1st("police"), "Police");
}
