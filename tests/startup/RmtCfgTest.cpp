/*
 * Checks the built-in remote configuration defaults and the order in which a value is looked up.
 * FetchRmtValue asks the source for the platform's key, then for the plain key, and last turns to
 * RmtCfgDef::defaultCfg. That table is static and shared by both tests, so the second begins by
 * putting in a fresh one.
 */
#include <gtest/gtest.h>

#include <map>

#include "startup/RmtCfg.h"
#include "startup/RmtCfgDef.h"
#include "startup/RmtCfgKey.h"

using app::RmtCfg;
using app::RmtCfgDef;

namespace {
class FakeRemote : public ThirdInnerSdk::IZefFirebaseRemoteConfig {
public:
    std::map<std::string, std::string> values;
    void SetDefault(const ThirdSdk::RemoteConfigDict&) override {}
    bool Contains(const std::string& key) override { return values.count(key) > 0; }

protected:
    // Throws for an absent key, so the code under test has to ask Contains first.
    std::string GetString(const std::string& key) override { return values.at(key); }
    int64_t GetLong(const std::string& key) override { return std::stoll(values.at(key)); }
    double GetDouble(const std::string&) override { return 0; }
    bool GetBool(const std::string&) override { return false; }
    foundation::Bytes GetBytes(const std::string&) override { return nullptr; }
};
}  // namespace

TEST(RmtCfgTest, InitDefaultInstallsTheAdConfigurationOnce) {
    RmtCfgDef::InitDefault();
    ASSERT_TRUE(RmtCfgDef::defaultCfg);
    ASSERT_FALSE(RmtCfgDef::AdCfgDefault.empty());
    EXPECT_EQ(RmtCfgDef::AdCfgDefault, RmtCfgDef::ReadAdDefaultCfg());
    EXPECT_EQ(std::get<std::string>(RmtCfgDef::defaultCfg->at(app::RmtCfgKey::AD_CFG)),
              RmtCfgDef::AdCfgDefault);

    // The marker and the changed text would show a repeated installation. The final size of 2 is
    // the ad configuration plus this marker.
    RmtCfgDef::defaultCfg->emplace("marker", int64_t{1});
    RmtCfgDef::AdCfgDefault = "kept";
    RmtCfgDef::InitDefault();  // a second call changes nothing
    EXPECT_EQ(RmtCfgDef::AdCfgDefault, "kept");
    EXPECT_EQ(RmtCfgDef::defaultCfg->size(), 2u);
}

TEST(RmtCfgTest, FetchPrefersThePlatformVariantThenTheKeyThenTheDefault) {
    // On an optional, emplace replaces the whole table, so no entry of an earlier test is left.
    RmtCfgDef::defaultCfg.emplace();
    RmtCfgDef::defaultCfg->emplace("x", std::string("default"));
    RmtCfgDef::defaultCfg->emplace("n", 7.0);
    RmtCfgDef::defaultCfg->emplace("t", std::string("text"));
    FakeRemote remote;
    EXPECT_EQ(RmtCfg::FetchRmtValue<std::string>(remote, "x"), "default");
    remote.values["x"] = "remote";
    EXPECT_EQ(RmtCfg::FetchRmtValue<std::string>(remote, "x"), "remote");
    // Now "x" and "and_x" both have a value, and the prefixed one must win.
    remote.values["and_x"] = "android";
    EXPECT_EQ(RmtCfg::FetchRmtValue<std::string>(remote, "x"), "android");
    EXPECT_EQ(RmtCfg::FetchRmtValue<std::string>(remote, "missing"), "");
    EXPECT_EQ(RmtCfg::FetchRmtValue<int64_t>(remote, "n"), 7);  // the default converted
    EXPECT_EQ(RmtCfg::FetchRmtValue<int64_t>(remote, "t"), 0);  // a text default is no number
    // No int can hold 1e300, and a plain cast would be undefined behaviour. The expected answer is
    // 0, not the nearest int.
    RmtCfgDef::defaultCfg->insert_or_assign("n", 1e300);
    EXPECT_EQ(RmtCfg::FetchRmtValue<int>(remote, "n"), 0);  // out of range
    EXPECT_EQ(RmtCfg::FormatKey("k", true), "and_k");
    EXPECT_EQ(RmtCfg::FormatKey("k", false), "k");
    // The SDK layer's interface of this product holds nothing: the default answers.
    EXPECT_EQ(RmtCfg::inst().FetchRmtValue<std::string>("t"), "text");
}
