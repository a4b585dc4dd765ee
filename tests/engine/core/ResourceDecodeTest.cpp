/*
 * Covers resources whose loading is split in two: a decode function that looks at the file and
 * returns a second function, which builds the asset. The fixture registers such a kind for .blob
 * files and notes the thread each half runs on. One test pumps frames until the worker's decode
 * has landed; the other expects a single pump to finish the loads, first with the worker and then
 * with it stopped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Asset.h"
#include "engine/core/FileRoots.h"
#include "engine/core/ResourceDecodeThread.h"
#include "engine/core/Resources.h"
#include "foundation/support/TempDir.h"
#include "support/StepUntil.h"

namespace {

struct Blob : engine::Asset {
    std::string bytes;
};

class ResourceDecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scratch_.path();
        std::filesystem::create_directories(root / "Data");
        // The temporary stream closes at the end of the statement, so all 1,048,576 bytes are on
        // disk before a load asks for the size.
        std::ofstream(root / "Data" / "big.blob") << std::string(1 << 20, 'x');
        engine::FileRoots::SetResourcePath(root.string());
        engine::Resources::UnloadAll();
        engine::Resources::RegisterDecodedKind<Blob>(
            {".blob"},
            [this](const std::string&,
                   const std::string& file) -> std::function<std::shared_ptr<engine::Asset>()> {
                decodeThread = std::this_thread::get_id();
                auto size = std::filesystem::file_size(file);
                // The size is captured by value because the local is gone by the time the second
                // half runs.
                return [this, size] {
                    finishThread = std::this_thread::get_id();
                    auto b = std::make_shared<Blob>();
                    b->bytes.assign(size, 'x');
                    return b;
                };
            });
    }

    std::filesystem::path root;

    testing_support::TempDir scratch_{"decode"};
    // Written by whichever thread decodes, and read by the tests only after the load's callback
    // has run.
    std::thread::id decodeThread;
    std::thread::id finishThread;
};

}  // namespace

TEST_F(ResourceDecodeTest, AsynchronousLoadsDecodeOffTheMainThreadAndFinishOnIt) {
    engine::Resources::SetWaitForDecodes(false);
    std::shared_ptr<Blob> got;
    bool called = false;
    engine::Resources::LoadAsync<Blob>("Data/big", [&](std::shared_ptr<Blob> b) {
        called = true;
        got = std::move(b);
    });
    EXPECT_FALSE(called);  // never within the request's own frame
    // Frames until the decode lands.
    testsupport::StepUntil([&] { return called; }, [] { engine::Resources::Pump(); });
    ASSERT_TRUE(called);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bytes.size(), 1u << 20);
    EXPECT_NE(decodeThread, std::this_thread::get_id());
    EXPECT_EQ(finishThread, std::this_thread::get_id());
    // The decoded asset is cached like one loaded at once.
    EXPECT_EQ(engine::Resources::Load<Blob>("Data/big"), got);
    EXPECT_EQ(got->resourcePath(), "Data/big");
}

TEST_F(ResourceDecodeTest, WaitingLoadsCompleteInTheNextFrameAndAStoppedThreadDecodesInPlace) {
    // The weights tell the outcomes apart: 1 for the blob that loads, 10 for the missing one, 100
    // for a wrong result. A sum of 11 therefore means that each callback ran once with the right
    // answer.
    int calls = 0;
    engine::Resources::LoadAsync<Blob>("Data/big", [&](std::shared_ptr<Blob> b) { calls += b ? 1 : 100; });
    engine::Resources::LoadAsync<Blob>("Data/missing",
                                       [&](std::shared_ptr<Blob> b) { calls += b ? 100 : 10; });
    engine::Resources::Pump();
    EXPECT_EQ(calls, 11);

    // Without this the second load could be answered from the cache, the decoder would not run,
    // and decodeThread would still hold the worker's id.
    engine::Resources::UnloadAll();
    engine::ResourceDecodeThread::inst().Stop();
    engine::Resources::LoadAsync<Blob>("Data/big", [&](std::shared_ptr<Blob> b) { calls += b ? 1 : 100; });
    engine::Resources::Pump();
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(decodeThread, std::this_thread::get_id());
}
