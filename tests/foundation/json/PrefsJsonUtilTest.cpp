#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "foundation/json/PrefsJsonUtil.h"
#include "foundation/json/ZefJsonHelper.h"
#include "foundation/support/TempDir.h"

using namespace foundation;

namespace {
struct Item {
    int id = 0;
    std::string name;
    float weight = 0;
    bool rare = false;
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order of the fields in the text.
        v("id", id);
        v("name", name);
        v("weight", weight);
        v("rare", rare);
    }
    bool operator==(const Item&) const = default;
};

struct Small {
    // A default other than 0 shows whether a field was absent, and the unsigned 32-bit type gives
    // the range checks something to refuse.
    uint32_t count = 7;
    template <class V>
    void Fields(V& v) {
        v("count", count);
    }
};

class PrefsJsonUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
        std::filesystem::create_directories(dir);
        engine::PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override { engine::PlayerPrefs::Close(); }
    std::filesystem::path dir;
    testing_support::TempDir scratch_{"prefsjson"};
};
}  // namespace

TEST_F(PrefsJsonUtilTest, ObjectsAreCompactWithFieldsInDeclarationOrder) {
    PrefsJsonUtil::SetObject("k", Item{3, "drill", 1.5f, true});
    EXPECT_EQ(engine::PlayerPrefs::GetString("k"), R"({"id":3,"name":"drill","weight":1.5,"rare":true})");
    auto back = PrefsJsonUtil::GetObject<Item>("k");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (Item{3, "drill", 1.5f, true}));
}

TEST_F(PrefsJsonUtilTest, ListsUseTheItemsWrapper) {
    std::vector<Item> items{{1, "a", 0, false}, {2, "b", 2, true}};
    PrefsJsonUtil::SetList("l", items);
    // rfind with position 0 matches at the start alone, so this is a prefix test.
    EXPECT_EQ(engine::PlayerPrefs::GetString("l").rfind(R"({"Items":[{"id":1,)", 0), 0u);
    auto back = PrefsJsonUtil::GetList<Item>("l");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, items);
    EXPECT_EQ(ZefJsonHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
    // The flag turns on line breaks and an indent of four spaces.
    EXPECT_EQ(ZefJsonHelper::ToJson(std::vector<int>{1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
}

TEST_F(PrefsJsonUtilTest, MissingKeyGivesNoneNotAnEmptyList) {
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("never"));
    EXPECT_FALSE(PrefsJsonUtil::GetObject<Item>("never"));
    // A stored empty text counts as no value, just like a missing key.
    engine::PlayerPrefs::SetString("empty", "");
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("empty"));
    // An empty list is stored with its wrapper, so it reads back as present with no entries.
    PrefsJsonUtil::SetList("zero", std::vector<int>{});
    auto zero = PrefsJsonUtil::GetList<int>("zero");
    ASSERT_TRUE(zero);
    EXPECT_TRUE(zero->empty());
}

TEST_F(PrefsJsonUtilTest, BadTextReadsAsNoneAndSaysWhere) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"{not json", "not valid JSON"},    {R"({"count":-1})", "\"count\""},
        {R"({"count":"3"})", "\"count\""},  {R"({"count":99999999999})", "\"count\""},
        {R"([1,2])", "expected an object"},
    };
    for (auto& c : cases) {
        engine::PlayerPrefs::SetString("bad", c.text);
        std::string error;
        EXPECT_FALSE(PrefsJsonUtil::GetObject<Small>("bad", &error)) << c.text;
        EXPECT_NE(error.find("\"bad\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    engine::PlayerPrefs::SetString("partial", "{}");
    EXPECT_EQ(PrefsJsonUtil::GetObject<Small>("partial")->count, 7u);  // absent fields keep defaults
}
