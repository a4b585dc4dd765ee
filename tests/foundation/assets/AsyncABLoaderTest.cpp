/*
 * Drives AsyncABLoader frame by frame over bundles packed into temporary directories, and also
 * checks the bundle format and the local fetch. Reads are counted by a pass-through transform
 * installed in AssetFileUtil, while Record notes each completion with the frame and the loading
 * count at that moment. From these the tests check sharing, the limit of two loads at a time,
 * retries and completion order. The loader and the transform are static state, so each fixture
 * sets them up and clears them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/assets/AssetBundle.h"
#include "foundation/assets/AssetFileUtil.h"
#include "foundation/assets/AsyncABLoader.h"
#include "foundation/support/FramePump.h"
#include "foundation/support/TempDir.h"

using namespace foundation;

namespace {
// One completion as the callback saw it. The loading count is sampled inside the callback, because
// by the end of the frame it may have changed again.
struct Done {
    std::string path;
    std::shared_ptr<AssetBundle> bundle;
    int64_t frame;
    int loadingAtCall;
};

class AsyncABLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileRoots::SetStreamingAssetsPath(streaming.path());
        engine::FileRoots::SetPersistentDataPath(data.path());
        // Bundles always go through the transform: it counts the reads.
        AssetFileUtil::b2bSer = [this](Bytes b) {
            ++reads;
            return b;
        };
    }
    void TearDown() override {
        // Both hooks are static and may hold lambdas that capture the fixture or a test's local
        // variables, so they must be cleared before those objects disappear.
        AssetFileUtil::b2bSer = nullptr;
        AsyncABLoader::AnalysticError = nullptr;
        engine::Runtime::inst().Shutdown();
    }
    // Packs a bundle with a single entry, Configs/value.txt, whose bytes are the given content,
    // and stores it under the streaming assets directory.
    void WriteBundle(const std::string& rel, const std::string& content) {
        streaming.Write(
            rel,
            AssetBundle::Pack({{"Configs/value.txt", std::vector<uint8_t>(content.begin(), content.end())}}));
    }
    DelegateDef::calleeStrAB2Void Record() {
        return [this](std::string p, std::shared_ptr<AssetBundle> b) {
            done.push_back({p, b, engine::Time::frameCount(), AsyncABLoader::cntLoading()});
        };
    }
    // Advances one frame and checks that the count stays within 0 to 2, so a slot released twice
    // or handed out too often shows up in the frame where it happens.
    void FrameChecked() {
        testing_support::Frames(1);
        EXPECT_GE(AsyncABLoader::cntLoading(), 0);
        EXPECT_LE(AsyncABLoader::cntLoading(), 2);
    }

    testing_support::TempDir streaming{"streaming"}, data{"data"};
    int reads = 0;
    std::vector<Done> done;
};
}  // namespace

TEST_F(AsyncABLoaderTest, TwoCallersOfOnePathShareOneReadAndOneBundle) {
    WriteBundle("ab/one", "1");
    AsyncABLoader::Load("ab/one", Record(), false);
    AsyncABLoader::Load(
        "ab/one",
        [this](std::string p, std::shared_ptr<AssetBundle> b) {
            // The prefix tells this caller from the recorded one; frame and count are not checked
            // here, so zeros stand in for them.
            done.push_back({"second:" + p, b, 0, 0});
        },
        false);
    EXPECT_TRUE(done.empty());  // built in a later frame
    testing_support::Frames(2);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].path, "ab/one");
    EXPECT_EQ(done[1].path, "second:ab/one");
    ASSERT_TRUE(done[0].bundle);
    // This compares pointers, not contents: both callers must hold the very same bundle object.
    EXPECT_EQ(done[0].bundle, done[1].bundle);
    EXPECT_EQ(*done[0].bundle->LoadText("Configs/value.txt"), "1");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(AsyncABLoader::cntLoading(), 0);
    EXPECT_FALSE(AsyncABLoader::IsRegistered("ab/one"));
}

TEST_F(AsyncABLoaderTest, FivePathsLoadTwoAtATime) {
    for (int i = 0; i < 5; ++i) WriteBundle("ab/" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < 5; ++i) AsyncABLoader::Load("ab/" + std::to_string(i), Record(), false);
    // Two loads start inside Load itself, before a frame is pumped, and read their bytes right
    // away. The other 5 - 2 = 3 wait.
    EXPECT_EQ(AsyncABLoader::cntLoading(), 2);
    EXPECT_EQ(AsyncABLoader::waitingCount(), 3u);
    EXPECT_EQ(reads, 2);
    // Bounded at 12 frames, so a load that never completes fails the size check below instead of
    // hanging the run.
    for (int f = 0; f < 12 && done.size() < 5; ++f) FrameChecked();
    ASSERT_EQ(done.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(done[i].path, "ab/" + std::to_string(i));
        ASSERT_TRUE(done[i].bundle);
        EXPECT_LE(done[i].loadingAtCall, 2);
    }
    EXPECT_EQ(AsyncABLoader::cntLoading(), 0);
    EXPECT_EQ(reads, 5);
}

TEST_F(AsyncABLoaderTest, ASynchronousCallerMakesAWaitingLoadBuildAtOnce) {
    for (const char* p : {"ab/a", "ab/b", "ab/c"}) WriteBundle(p, p);
    AsyncABLoader::Load("ab/a", Record(), false);
    AsyncABLoader::Load("ab/b", Record(), false);
    AsyncABLoader::Load("ab/c", Record(), false);
    AsyncABLoader::Load("ab/c", Record(), true);  // joins the waiting load before its bytes are read
    testing_support::Frames(1);
    // Three paths but four callbacks, because "ab/c" was asked for twice and each caller is
    // answered.
    ASSERT_EQ(done.size(), 4u);
    // "ab/c" started when "ab/a" completed and was built at once, in that same frame, before "ab/b".
    EXPECT_EQ(done[0].path, "ab/a");
    EXPECT_EQ(done[1].path, "ab/c");
    EXPECT_EQ(done[2].path, "ab/c");
    EXPECT_EQ(done[3].path, "ab/b");
    EXPECT_EQ(done[1].frame, done[0].frame);
    EXPECT_EQ(done[1].bundle, done[2].bundle);
    EXPECT_EQ(AsyncABLoader::cntLoading(), 0);
}

TEST_F(AsyncABLoaderTest, AMissingBundleIsRetriedThenReportedOnce) {
    std::vector<std::string> reported;
    // Collects the paths passed to the error hook; comparing the whole vector also catches a
    // second report of the same path.
    AsyncABLoader::AnalysticError = [&](std::string p) { reported.push_back(p); };
    AsyncABLoader::Load("ab/none", Record(), false);
    testing_support::Frames(2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].bundle, nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"ab/none"}));
    EXPECT_EQ(AsyncABLoader::cntLoading(), 0);
}

TEST_F(AsyncABLoaderTest, ADamagedBundleIsReadFourTimesThenFails) {
    // The file exists and can be read, but its content is no valid bundle. The read therefore
    // reaches the counting transform each time and the failure comes from building.
    streaming.Write("ab/bad", std::string("WCAB junk"));
    AsyncABLoader::Load("ab/bad", Record(), false);
    for (int f = 0; f < 10 && done.empty(); ++f) FrameChecked();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].bundle, nullptr);
    // One first try and three retries make four reads.
    EXPECT_EQ(reads, 4);
}

TEST_F(AsyncABLoaderTest, ACallbackMayAskForItsPathAgain) {
    WriteBundle("ab/again", "x");
    // Adds 1 for a bundle and 100 for null, so the expected total of 1 means exactly one inner
    // callback, with a bundle. Two successes would give 2, a failure at least 100.
    int second = 0;
    AsyncABLoader::Load(
        "ab/again",
        [&](std::string, std::shared_ptr<AssetBundle>) {
            // Asks for the path from inside its own completion callback, when the outer load is
            // still being wound up. The inner request must be answered and must not leave the
            // loading count raised.
            AsyncABLoader::Load(
                "ab/again", [&](std::string, std::shared_ptr<AssetBundle> b) { second += b ? 1 : 100; },
                true);
        },
        false);
    testing_support::Frames(3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(AsyncABLoader::cntLoading(), 0);
}

TEST(AssetBundle, RejectsMalformedBytesWithTheReason) {
    // The second entry has no bytes, so an entry of length zero has to survive packing and
    // loading.
    auto good = AssetBundle::Pack({{"a", {1, 2}}, {"b", {}}});
    std::string error;
    auto b = AssetBundle::LoadFromMemory(good, error);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*b->LoadBytes("a"), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(b->LoadBytes("c"), nullptr);

    // Each case breaks one rule of the format: a wrong start, one byte cut off, one byte too many,
    // and a name used twice. The reason is matched as a part of the error text, so the wording
    // around it may change.
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {{'X', 'X', 'X', 'X'}, "WCAB"},
        {std::vector<uint8_t>(good.begin(), good.end() - 1), "runs past the end"},
        {[&] {
             auto v = good;
             v.push_back(0);
             return v;
         }(),
         "after the last entry"},
        {AssetBundle::Pack({{"a", {1}}, {"a", {2}}}), "twice"},
    };
    for (auto& c : cases) {
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AsyncABLoaderTest, FetchFromLocalFallsBackToPersistentData) {
    // "ab/local" exists just in the persistent directory and "ab/shipped" just in streaming
    // assets, so each result shows which place was searched.
    data.Write("ab/local", AssetBundle::Pack({{"x", {7}}}));
    WriteBundle("ab/shipped", "s");
    std::vector<std::shared_ptr<AssetBundle>> got;
    auto keep = [&](std::shared_ptr<AssetBundle> b) { got.push_back(b); };
    AssetFileUtil::FetchABFromLocal("ab/shipped", keep, true);
    AssetFileUtil::FetchABFromLocal("ab/local", keep, true);
    // The same path was found with the flag set; without it streaming assets are not searched, so
    // the answer is null.
    AssetFileUtil::FetchABFromLocal("ab/shipped", keep, false);
    AssetFileUtil::FetchABFromLocal("ab/none", keep, true);
    // No frame was pumped, so all four callbacks, including those for failures, must have run
    // before FetchABFromLocal returned.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0] && got[0]->Contains("Configs/value.txt"));
    EXPECT_TRUE(got[1] && got[1]->Contains("x"));
    EXPECT_EQ(got[2], nullptr);
    EXPECT_EQ(got[3], nullptr);
}
