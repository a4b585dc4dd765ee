/*
 * Tests the asset file helper against two temporary folders that take the place of the streaming
 * and persistent roots. Files are put there directly or through the helper, then read back as
 * bytes, text or textures. The Async calls are checked straight after they return, with no
 * waiting, so the tests rely on their callbacks having run by then. The byte transform is a static
 * hook shared by all users of the helper, which is why the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/assets/AssetFileUtil.h"
#include "foundation/support/TempDir.h"

using namespace foundation;

namespace {
// A 2×1 PNG: one red and one blue pixel.
const std::vector<uint8_t> kPng = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                   0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                   0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                                   0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                                   0x42, 0xff, 0x01, 0x0f, 0xf9, 0x03, 0xfd, 0x85, 0x11, 0x99, 0x76, 0x00,
                                   0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class AssetFileUtilTest : public ::testing::Test {
protected:
    // The roots are global settings, so each test points them at its own fresh folders before it
    // touches a file.
    void SetUp() override {
        engine::FileRoots::SetStreamingAssetsPath(streaming.path());
        engine::FileRoots::SetPersistentDataPath(data.path());
    }
    // The hook is static and would otherwise outlive the test and change later reads that ask for
    // decryption.
    void TearDown() override { AssetFileUtil::b2bSer = nullptr; }
    // Members are built before SetUp and destroyed after TearDown, so the folders exist for the
    // whole test.
    testing_support::TempDir streaming{"streaming"}, data{"data"};
};
}  // namespace

TEST(AssetFileUtilMd5, WritesEachByteWithoutALeadingZero) {
    // Bytes below 0x10 give a single digit: 90 01 50 becomes "90150", and the text has 31
    // characters, not 32. A zero-padded digest from elsewhere won't compare equal.
    EXPECT_EQ(AssetFileUtil::FetchMd5({'a', 'b', 'c'}), "90150983cd24fb0d6963f7d28e17f72");
    // Three bytes of this digest, 00, 04 and 09, lose their zero, which leaves 29 characters.
    EXPECT_EQ(AssetFileUtil::FetchMd5({}), "d41d8cd98f0b24e980998ecf8427e");
}

TEST_F(AssetFileUtilTest, Save2LocalReplacesTheWholeFile) {
    // The folders don't exist yet, so saving has to create them. The longer text goes first so
    // that a leftover tail would show after the second save.
    AssetFileUtil::Save2Local("deep/dir/f.txt", std::string_view("a much longer content"), false);
    AssetFileUtil::Save2Local("deep/dir/f.txt", std::string_view("short"), false);
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("deep/dir/f.txt", false, false), "short");
    auto full = (data / "abs.bin").string();
    // The last argument marks the path as a full one; with false it is taken relative to the
    // persistent folder.
    AssetFileUtil::Save2Local(full, std::vector<uint8_t>{1, 2, 3}, true);
    EXPECT_EQ(*AssetFileUtil::ReadRawBytesFromLocal(full, true, false), (std::vector<uint8_t>{1, 2, 3}));
    AssetFileUtil::DelLocalFile("deep/dir/f.txt", false);
    EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal("deep/dir/f.txt", false, false), nullptr);
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("deep/dir/f.txt", false, false), "");
    AssetFileUtil::DelLocalFile("never/there", false);  // nothing to do, nothing logged
}

TEST_F(AssetFileUtilTest, TheTransformAppliesOnlyWithTheDecryptionFlag) {
    data.Write("x.bin", std::string("abc"));
    AssetFileUtil::b2bSer = [](Bytes b) {
        // Works on a copy, so the shared buffer that came in stays as it was. Subtracting 32 turns
        // lower-case ASCII into capitals: 'a' is 97 and 'A' is 65.
        auto v = *b;
        for (auto& c : v) c = static_cast<uint8_t>(c - 32);
        return MakeBytes(std::move(v));
    };
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("x.bin", false, true), "ABC");
    // The hook is still set here, so the flag alone decides whether it runs.
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("x.bin", false, false), "abc");
}

TEST_F(AssetFileUtilTest, StreamingReadsCallBackWithThePathAndNullWhenMissing) {
    streaming.Write("cfg/a.txt", std::string("A"));
    std::vector<std::pair<std::string, Bytes>> got;
    AssetFileUtil::FetchRawBytesInStreamAsync(
        "cfg/a.txt", [&](std::string p, Bytes b) { got.emplace_back(p, b); }, false);
    AssetFileUtil::FetchRawBytesInStreamAsync(
        "cfg/none", [&](std::string p, Bytes b) { got.emplace_back(p, b); }, false);
    ASSERT_EQ(got.size(), 2u);
    // The callback gets the path as it was asked for, not the full path on disk.
    EXPECT_EQ(got[0].first, "cfg/a.txt");
    EXPECT_EQ(std::string(got[0].second->begin(), got[0].second->end()), "A");
    // A missing file still calls back, with null, so the caller always hears the outcome.
    EXPECT_EQ(got[1].second, nullptr);
    std::vector<std::optional<std::string>> texts;
    auto keep = [&](std::optional<std::string> s) { texts.push_back(std::move(s)); };
    streaming.Write("cfg/empty.txt", std::string());
    AssetFileUtil::FetchStringInStreamAsync("cfg/a.txt", keep, false);
    AssetFileUtil::FetchStringInStreamAsync("cfg/empty.txt", keep, false);
    AssetFileUtil::FetchStringInStreamAsync("cfg/none", keep, false);
    // A missing file is told apart from an empty one.
    EXPECT_EQ(texts, (std::vector<std::optional<std::string>>{"A", "", std::nullopt}));
}

TEST_F(AssetFileUtilTest, TexturesFromStreamingAssetsThenPersistentData) {
    streaming.Write("tex/s.png", kPng);
    data.Write("tex/p.png", kPng);
    std::vector<std::shared_ptr<engine::Texture>> got;
    auto keep = [&](std::shared_ptr<engine::Texture> t) { got.push_back(t); };
    AssetFileUtil::FetchTexInStreamAsync("tex/s.png", keep);
    // This picture is in the persistent folder alone. The streaming fetch must report null and not
    // fall back to the other root.
    AssetFileUtil::FetchTexInStreamAsync("tex/p.png", keep);
    AssetFileUtil::FetchTexInLocalAsync("tex/p.png", keep);
    ASSERT_EQ(got.size(), 3u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->width(), 2);
    EXPECT_EQ(got[0]->pixels()[0], 255);  // red
    // Four bytes per pixel in the order red, green, blue, alpha: the second pixel starts at 4, so
    // its blue is at 4 + 2 = 6.
    EXPECT_EQ(got[0]->pixels()[6], 255);  // blue
    EXPECT_EQ(got[1], nullptr);
    ASSERT_TRUE(got[2]);

    int errors = 0;
    // Counts messages of level Error and no others. The lambda refers to a local variable, so it
    // must be removed before the test returns.
    int l = engine::Log::AddListener(
        [&](engine::LogLevel lv, std::string_view) { errors += lv == engine::LogLevel::Error; });
    // Bytes that don't decode give a null texture and exactly one logged error.
    EXPECT_EQ(AssetFileUtil::Bytes2Tex(MakeBytes("not an image"), false), nullptr);
    engine::Log::RemoveListener(l);
    EXPECT_EQ(errors, 1);
}
