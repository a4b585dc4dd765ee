/*
 * Covers the locally stored copy of subscription info: saving it as JSON under one preferences
 * key, reading it back, and comparing its entries with a store report. The tests tell two outcomes
 * of reading apart: no cache at all when nothing is stored, and an empty cache with a warning when
 * the stored text cannot be used. The comparison tests need no preferences, as they work on values
 * built in place.
 */
#include <gtest/gtest.h>

#include "app/data/PrefsDef.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/support/TempDir.h"
#include "foundation/time/TimeUtils.h"
#include "store/IAPProductId.h"
#include "store/PurchaseSubscriptData.h"
#include "store/SubInfoCache.h"

using namespace Store;

namespace {

class SubInfoCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite"); }
    void TearDown() override { engine::PlayerPrefs::Close(); }
    testing_support::TempDir dir{"subcache"};
};

}  // namespace

TEST_F(SubInfoCacheTest, TheCacheRoundTripsThroughItsKey) {
    // No key yet, so there is no cache, unlike unusable text, which yields a cache without
    // entries.
    EXPECT_FALSE(SubInfoCache::FetchInfo());
    engine::PlayerPrefs::SetString(app::PrefsDef::SUB_LOCAL_INFO, "");
    EXPECT_FALSE(SubInfoCache::FetchInfo());

    SubInfoCache cache;
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed conversion on
    // the way out or back would show.
    cache.lstInfo.push_back({IAPProductId::SUBSCRIPTION_WEEK, 4000000000u, true});
    SubInfoCache::Save(cache);
    // The exact text pins the field names and their order, which caches already on a device depend
    // on.
    EXPECT_EQ(
        engine::PlayerPrefs::GetString(app::PrefsDef::SUB_LOCAL_INFO),
        R"({"lstInfo":[{"id":"cn.dunmore.game.brickfall.vip_7days","expTime":4000000000,"isFree":true}]})");
    auto back = SubInfoCache::FetchInfo();
    // The checks below dereference the result, so the test has to stop here if there is none.
    ASSERT_TRUE(back);
    const SubLocalInfo* week = SubInfoCache::FetchLocalInfo(IAPProductId::SUBSCRIPTION_WEEK, *back);
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->expTime, 4000000000u);
    // An id the cache does not hold gives null, so callers must test the pointer before using it.
    EXPECT_EQ(SubInfoCache::FetchLocalInfo(IAPProductId::SUBSCRIPTION_MONTH, *back), nullptr);
}

TEST_F(SubInfoCacheTest, AStoredCacheThatDoesNotParseWarnsAndReadsEmpty) {
    // An unrelated key that must come through every failed read unchanged; it is checked after the
    // loop.
    engine::PlayerPrefs::SetInt(app::PrefsDef::HAS_BUY_NO_AD, 1);
    // In turn: broken JSON, a list of the wrong type, a negative time, a time above the unsigned
    // 32-bit limit of 4294967295, and an array where an object belongs.
    for (const char* text : {"{not json", R"({"lstInfo":"x"})", R"({"lstInfo":[{"id":"a","expTime":-1}]})",
                             R"({"lstInfo":[{"expTime":5000000000}]})", "[]"}) {
        const int warnings = engine::Log::WarningCount();
        const int errors = engine::Log::ErrorCount();
        engine::PlayerPrefs::SetString(app::PrefsDef::SUB_LOCAL_INFO, text);
        auto cache = SubInfoCache::FetchInfo();
        ASSERT_TRUE(cache) << text;
        EXPECT_TRUE(cache->lstInfo.empty()) << text;
        // One warning per read and no error: unusable text is an expected condition, and the
        // caller carries on with an empty list.
        EXPECT_EQ(engine::Log::WarningCount(), warnings + 1) << text;
        EXPECT_EQ(engine::Log::ErrorCount(), errors) << text;
        EXPECT_EQ(engine::PlayerPrefs::GetString(app::PrefsDef::SUB_LOCAL_INFO), text);  // kept as it was
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(app::PrefsDef::HAS_BUY_NO_AD), 1);
}

TEST(SubLocalInfoTest, ComparisonsWithAStoreReport) {
    const foundation::DateTime end = foundation::TimeUtils::FromEpochSeconds(2000000000);
    const ThirdSdk::PurchaseSubscriptData rmt(IAPProductId::SUBSCRIPTION_MONTH, false, end, false,
                                              std::chrono::seconds(0), false);
    // The three local entries differ from the report in at most one respect: same in none, older
    // by ending one second earlier, freeTrial only in its trial flag.
    const SubLocalInfo same{IAPProductId::SUBSCRIPTION_MONTH, 2000000000u, false};
    const SubLocalInfo older{IAPProductId::SUBSCRIPTION_MONTH, 1999999999u, false};
    const SubLocalInfo freeTrial{IAPProductId::SUBSCRIPTION_MONTH, 2000000000u, true};

    // With neither side present there is nothing to change; a report without a local entry is both
    // a change and new.
    EXPECT_FALSE(SubLocalInfo::IsDataChange(nullptr, nullptr));
    EXPECT_TRUE(SubLocalInfo::IsDataChange(nullptr, &rmt));
    EXPECT_FALSE(SubLocalInfo::IsDataChange(&same, &rmt));
    // The end times are equal here, so the trial flag alone is enough to count as a change.
    EXPECT_TRUE(SubLocalInfo::IsDataChange(&freeTrial, &rmt));
    EXPECT_TRUE(SubLocalInfo::IsNew(nullptr, &rmt));
    EXPECT_FALSE(SubLocalInfo::IsNew(&same, &rmt));
    // A renewal needs a later end than the local one: 2000000000 against itself is none, against
    // 1999999999 it is.
    EXPECT_FALSE(SubLocalInfo::IsRenew(&same, &rmt));
    EXPECT_TRUE(SubLocalInfo::IsRenew(&older, &rmt));
    EXPECT_EQ(SubLocalInfo::Rmt2Local(rmt).expTime, 2000000000u);
    // No entry at all counts as expired.
    EXPECT_TRUE(SubInfoCache::IsSubExpired(nullptr));

    // Both yearly products share rank 3, and an id that is not known ranks 2, level with the
    // monthly one.
    struct Rank {
        const char* id;
        int rank;
    } ranks[] = {{IAPProductId::SUBSCRIPTION_WEEK, 1},
                 {IAPProductId::SUBSCRIPTION_MONTH, 2},
                 {IAPProductId::SUBSCRIPTION_YEAR, 3},
                 {IAPProductId::SUBSCRIPTION_YEAR_7, 3},
                 {"other", 2}};
    for (const auto& r : ranks) EXPECT_EQ(SubInfoCache::SubProductId2Rank(r.id), r.rank) << r.id;
}
