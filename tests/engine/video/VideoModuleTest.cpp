#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoModule.h"

namespace {

using engine::VideoDecoder;

bool ModuleMapped() {
    std::ifstream maps("/proc/self/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), {}};
    return text.find("libwreckcrew-video.so") != std::string::npos;
}

// A play that fails at once: the module (if any) decides why.
std::string FailedPlayError() {
    VideoDecoder d;
    d.Start("/nonexistent/clip.mp4", 16, 16, false);
    EXPECT_TRUE(d.WaitBuffered(10));
    EXPECT_EQ(d.state(), VideoDecoder::State::Failed);
    return d.error();
}

#if WRECKCREW_VIDEO
TEST(VideoModuleTest, IsLoadedOnTheFirstPlayNotBefore) {
    EXPECT_FALSE(ModuleMapped());
    const std::string error = FailedPlayError();
    EXPECT_EQ(error.rfind("cannot open", 0), 0u) << error;
    EXPECT_TRUE(ModuleMapped());
    EXPECT_TRUE(engine::VideoModule::Get().available());
    EXPECT_EQ(engine::VideoModule::Get().error(), "");
}
#else
TEST(VideoModuleTest, ABuildWithoutVideoSaysSoOnEveryPlay) {
    for (int play = 0; play < 2; ++play)
        EXPECT_EQ(FailedPlayError(), "video is unavailable: this build has no video support");
    EXPECT_FALSE(engine::VideoModule::Get().available());
    EXPECT_FALSE(ModuleMapped());
}
#endif

}  // namespace
