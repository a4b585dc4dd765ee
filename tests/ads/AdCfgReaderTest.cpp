/*
 * Checks how configuration text becomes an AdCfg and how ADUtil then adapts it. Parse either fills
 * the structure, leaving defaults for absent members, or refuses the whole text with a single
 * error line and an emptied result. FormatAdCfg afterwards rewrites the scenes in place for one
 * country. The last test reads the configuration from the source tree, so it fails when that file
 * and the expected scene codes drift apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ads/ADUtil.h"
#include "ads/AdCfgReader.h"
#include "engine/core/Log.h"

using namespace Ad;

namespace {

// Collects the error lines written while it lives.
class ErrorLines {
public:
    ErrorLines() {
        // The listener captures this, so the object must stay at one address while registered, and
        // the destructor has to remove the listener before the vector goes away.
        id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) lines.emplace_back(text);
        });
    }
    ~ErrorLines() { engine::Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace

TEST(AdCfgReaderTest, MissingMembersKeepTheirDefaults) {
    AdCfg cfg;
    // The scene and the unit carry only a code and there is no groups member, so whatever else is
    // read below comes from defaults.
    ASSERT_TRUE(AdCfgReader::Parse(R"({"scenes":[{"code":"scn_banner"}],"units":[{"code":"u1"}]})",
                                   "cfg/AdCfg", cfg));
    EXPECT_EQ(cfg.unitStandLoadSec, 60.0f);
    ASSERT_EQ(cfg.scenes.size(), 1u);
    EXPECT_EQ(cfg.scenes[0].ignorePurchase, 0);
    EXPECT_TRUE(cfg.scenes[0].groups.empty());
    ASSERT_EQ(cfg.units.size(), 1u);
    EXPECT_EQ(cfg.units[0].reqcd, 0.0f);
    EXPECT_TRUE(cfg.groups.empty());
}

TEST(AdCfgReaderTest, ARefusedTextGivesOneErrorNamingThePlaceAndNoScenes) {
    struct Case {
        const char* text;
        const char* named;
    } cases[] = {
        {R"({"scenes":[{"code":"a","interval":1.5}]})", "scenes[0].interval"},
        {R"({"units":[{"code":"u","reqcd":"30"}]})", "units[0].reqcd"},
        {R"({"groups":{"code":"g"}})", "groups"},
        {R"({"unitStandLoadSec":1e300})", "unitStandLoadSec"},
        {R"({"scenes":[{"code":"a"}], )", "not valid JSON"},
    };
    // The cases are a fraction for an integer, a string for a number, an object for an array, a
    // number beyond float range (1e300 against about 3.4e38) and cut-off JSON. Each must be named
    // by its path, such as scenes[0].interval, except the last, which has no structure to point
    // into.
    for (const Case& c : cases) {
        ErrorLines errors;
        AdCfg cfg;
        // Three scenes are put in beforehand so that the empty result below shows Parse clearing
        // old content, not merely leaving an empty structure alone.
        cfg.scenes.resize(3);
        EXPECT_FALSE(AdCfgReader::Parse(c.text, "cfg/AdCfg", cfg)) << c.text;
        ASSERT_EQ(errors.lines.size(), 1u) << c.text;
        EXPECT_NE(errors.lines[0].find("cfg/AdCfg"), std::string::npos);
        EXPECT_NE(errors.lines[0].find(c.named), std::string::npos) << errors.lines[0];
        EXPECT_TRUE(cfg.scenes.empty());
        EXPECT_EQ(cfg.unitStandLoadSec, 60.0f);
    }
}

TEST(AdCfgReaderTest, DeeplyNestedCountriesAreRefusedBeforeTheyAreWalked) {
    std::string text = R"({"scenes":[)";
    // Every round opens an object and an array, so 5000 rounds plus the outer pair nest 10002
    // levels deep. The text is well-formed JSON; only its depth can be the reason for refusal.
    for (int i = 0; i < 5000; ++i) text += R"({"code":"x","countries":[)";
    for (int i = 0; i < 5000; ++i) text += "]}";
    text += "]}";
    ErrorLines errors;
    AdCfg cfg;
    EXPECT_FALSE(AdCfgReader::Parse(text, "cfg/AdCfg", cfg));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("nested deeper"), std::string::npos);
}

TEST(AdCfgReaderTest, TheDeviceCountryReplacesIntervalGroupsAndPurchaseRule) {
    AdCfg cfg;
    ASSERT_TRUE(AdCfgReader::Parse(R"({"scenes":[{"code":"scn_video_hint","interval":10,"ignorePurchase":0,
        "groups":[{"group":"g_world"}],
        "countries":[{"code":"BR","interval":30,"ignorePurchase":1,"groups":[{"group":"g_br"}]},
                     {"code":"DE","interval":40,"groups":[{"group":"g_de"}]}]}]})",
                                   "cfg/AdCfg", cfg));
    // FormatAdCfg changes its argument, so the unmatched country needs a copy taken before the
    // first call.
    AdCfg other = cfg;
    ADUtil::FormatAdCfg(cfg, "BR");
    const AdSceneInfo& br = cfg.scenes[0];
    EXPECT_EQ(br.interval, 30);
    EXPECT_EQ(br.ignorePurchase, 1);
    ASSERT_EQ(br.groups.size(), 1u);
    EXPECT_EQ(br.groups[0].group, "g_br");
    // Once applied, the country list is dropped, so formatting the result again would find no
    // override to apply.
    EXPECT_TRUE(br.countries.empty());

    // FR has no entry, so the scene keeps interval 10 and its own group, and both country entries
    // remain.
    ADUtil::FormatAdCfg(other, "FR");
    EXPECT_EQ(other.scenes[0].interval, 10);
    EXPECT_EQ(other.scenes[0].groups[0].group, "g_world");
    EXPECT_EQ(other.scenes[0].countries.size(), 2u);
}

TEST(AdCfgReaderTest, PlatformAndFormatNamesMapInAnyLetterCase) {
    struct Case {
        const char* name;
        AD_TYPE type;
    } types[] = {{"reward.video", AD_TYPE::VIDEO},
                 {"Reward.Video", AD_TYPE::VIDEO},
                 {"REWARD.VIDEO", AD_TYPE::VIDEO},
                 {"Banner", AD_TYPE::BANNER},
                 {"native.interstitial", AD_TYPE::NATIVE_INTERSTITIAL},
                 {"native.banner", AD_TYPE::NATIVE_BANNER},
                 {"rewarded", AD_TYPE::NONE},
                 {"", AD_TYPE::NONE}};
    // Only whole names match, in any case: "rewarded" is close to a real format but still gives
    // NONE.
    for (const auto& c : types) EXPECT_EQ(ADUtil::Name2AD_TYPE(c.name), c.type) << c.name;

    struct ChannelCase {
        const char* name;
        AD_CHANNEL channel;
    } channels[] = {{"MaxApplovin", AD_CHANNEL::MAXAPPLOVIN},
                    {"crazylabs", AD_CHANNEL::CRAZYLABS},
                    {"admob", AD_CHANNEL::GOOGLE},
                    {"unknown", AD_CHANNEL::GOOGLE}};
    // Unlike formats, an unrecognised channel name does not give an empty value but falls back to
    // GOOGLE.
    for (const auto& c : channels) EXPECT_EQ(ADUtil::Name2AD_CHANNEL(c.name), c.channel) << c.name;
}

TEST(AdCfgReaderTest, TheShippedConfigurationIsValidAndHasEveryGameSceneWithoutUnits) {
    std::ifstream in(std::string(WRECKCREW_SOURCE_DIR) + "/assets/cfg/AdCfg.json");
    // A file that cannot be opened leaves this text empty, and the Parse assertion below then
    // stops the test.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AdCfg cfg;
    ASSERT_TRUE(AdCfgReader::Parse(text, "cfg/AdCfg", cfg));
    EXPECT_TRUE(cfg.units.empty());
    std::vector<std::string> codes;
    for (const auto& s : cfg.scenes) codes.push_back(s.code);
    // The check runs one way: each code listed must exist, while additional scenes in the file are
    // accepted.
    for (const char* scene : {"scn_insert_start", "scn_native_settle", "scn_banner", "scn_insert_game_start",
                              "scn_insert_nocd", "scn_video_power", "scn_video_hint", "scn_video_time",
                              "scn_video_keys", "scn_video_settle", "scn_video_ask"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), scene), codes.end()) << scene;
}
