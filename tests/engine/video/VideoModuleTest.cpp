#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
// What went wrong, or nothing.
std::string FirstPlayLoadsTheModule() {
    if (ModuleMapped()) return "the module is mapped before the first play";
    const std::string error = FailedPlayError();
    if (error.rfind("cannot open", 0) != 0) return "the play failed with: " + error;
    if (!ModuleMapped()) return "the module is not mapped after the first play";
    if (!engine::VideoModule::Get().available()) return "the module is not available";
    return engine::VideoModule::Get().error();
}

// A process loads the module once and keeps it, so this runs in a process of its own.
TEST(VideoModuleTest, IsLoadedOnTheFirstPlayNotBefore) {
    EXPECT_EXIT(
        {
            const std::string fault = FirstPlayLoadsTheModule();
            std::fputs(fault.c_str(), stderr);
            std::_Exit(fault.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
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
