#pragma once
// Clips written for one test into its own temporary folder (tests run in parallel processes), and
// the decoder driven until it has something to say.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/video/VideoDecoder.h"
#include "support/VideoClipWriter.h"

namespace video_test {

class ClipFolder {
public:
    ClipFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("wreckcrew-video-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(dir_);
    }
    ~ClipFolder() { std::filesystem::remove_all(dir_); }
    ClipFolder(const ClipFolder&) = delete;
    ClipFolder& operator=(const ClipFolder&) = delete;

    std::string Clip(const char* name, const testing_support::ClipParams& params = {}) const {
        const std::string path = (dir_ / name).string();
        const std::string why = testing_support::WriteIndexedClip(path, params);
        EXPECT_EQ(why, "");
        return path;
    }
    std::string File(const char* name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path dir_;
};

// Waits until the decoder has a full queue or is done (at most a few seconds on a slow machine).
inline void Buffer(const engine::VideoDecoder& d) {
    ASSERT_TRUE(d.WaitBuffered(10));
}

class VideoClipFixture : public ::testing::Test {
protected:
    std::string Clip(const char* name, const testing_support::ClipParams& params = {}) {
        return folder_.Clip(name, params);
    }
    std::string File(const char* name, const std::string& bytes) { return folder_.File(name, bytes); }
    static std::string Read(const std::string& path) { return ClipFolder::Read(path); }

private:
    ClipFolder folder_;
};

}  // namespace video_test
