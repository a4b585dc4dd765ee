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

namespace {

struct Blob : engine::Asset {
    std::string bytes;
};

class ResourceDecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("decode-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Data");
        std::ofstream(root / "Data" / "big.blob") << std::string(1 << 20, 'x');
        engine::FileRoots::SetResourcePath(root.string());
        engine::Resources::UnloadAll();
        engine::Resources::RegisterDecodedKind<Blob>(
            {".blob"},
            [this](const std::string&,
                   const std::string& file) -> std::function<std::shared_ptr<engine::Asset>()> {
                decodeThread = std::this_thread::get_id();
                auto size = std::filesystem::file_size(file);
                return [this, size] {
                    finishThread = std::this_thread::get_id();
                    auto b = std::make_shared<Blob>();
                    b->bytes.assign(size, 'x');
                    return b;
                };
            });
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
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
    // Frames until the decode lands; a loaded machine may take a while, so the bound is generous.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!called && std::chrono::steady_clock::now() < giveUp) {
        engine::Resources::Pump();
        if (!called) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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
    int calls = 0;
    engine::Resources::LoadAsync<Blob>("Data/big", [&](std::shared_ptr<Blob> b) { calls += b ? 1 : 100; });
    engine::Resources::LoadAsync<Blob>("Data/missing",
                                       [&](std::shared_ptr<Blob> b) { calls += b ? 100 : 10; });
    engine::Resources::Pump();
    EXPECT_EQ(calls, 11);

    engine::Resources::UnloadAll();
    engine::ResourceDecodeThread::inst().Stop();
    engine::Resources::LoadAsync<Blob>("Data/big", [&](std::shared_ptr<Blob> b) { calls += b ? 1 : 100; });
    engine::Resources::Pump();
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(decodeThread, std::this_thread::get_id());
}
