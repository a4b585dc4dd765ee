/*
 * Plays generated clips through VideoPlayer in hand-driven frames of 1/60 s and reads the result
 * back from the target texture. Each frame first lets the decoder fill its queue and then updates
 * the player, which draws a picture when one is due. The texture's version changes with every
 * drawing, so the tests can tell a new picture from a repeated one. Together they cover the end of
 * a clip, looping, stopping and replaying, and how a failure is reported.
 */
#include <memory>
#include <vector>

#include "VideoClipFixture.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayer.h"

namespace video_test {
namespace {

using engine::Texture;
using engine::VideoPlayer;
using testing_support::ReadIndex;

constexpr float kFrame = 1.0f / 60;

class VideoPlayerTest : public VideoClipFixture {
protected:
    // One frame of the game, with the decoder given time to keep up (as it does on a real device).
    static void Frame(VideoPlayer& p) {
        // Must come before the update. Otherwise a slow machine could leave the queue empty and
        // pictures would be shown late.
        Buffer(p.decoder());
        p.Update(kFrame);
    }
    // The index shown in the 64×64 texture, whose picture (64×48) sits between rows 8 and 56.
    static int Shown(const Texture& t) { return ReadIndex(t.pixels() + 8 * 64 * 4, 64, 48); }
};

TEST_F(VideoPlayerTest, PlaysTheClipToItsEndWithEachPictureAtItsTime) {
    VideoPlayer p;
    auto tex = std::make_shared<Texture>(64, 64);
    p.SetTargetTexture(tex);
    p.SetUrl(Clip("count.mp4"));
    int ends = 0;
    p.loopPointReached = [&] { ++ends; };
    p.Play();
    std::vector<int> seen;
    uint64_t version = tex->version();
    // The upper limit of 200 frames, over 3 seconds, ends the loop should a 1.2 second clip never
    // finish.
    for (int i = 0; i < 200 && p.isPlaying(); ++i) {
        Frame(p);
        // The texture is redrawn only when another picture is due, at most every sixth frame or
        // so; the frames between are skipped.
        if (tex->version() == version) continue;
        version = tex->version();
        const int index = Shown(*tex);
        seen.push_back(index);
        // The picture due at the clip's time: index = floor(t × 10).
        EXPECT_EQ(index, static_cast<int>(p.time() * 10 + 1e-3)) << p.time();
        EXPECT_LT(p.time() - index * 0.1, kFrame + 1e-4) << "shown late";
    }
    // Each picture appears once and in order, so none was dropped or drawn twice.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(ends, 1);
    // The clock stops at the last picture's own time of 1.1 s, give or take a frame.
    EXPECT_NEAR(p.time(), 1.1, kFrame + 1e-4);
    // Fitted inside: black bars above and below the 64×48 picture.
    const uint8_t* top = tex->pixels();
    EXPECT_EQ(top[0] + top[1] + top[2], 0);
    // The bars are opaque: colour 0, but full alpha.
    EXPECT_EQ(top[3], 255);
}

TEST_F(VideoPlayerTest, LoopsUntilStoppedAndPlaysAgainFromTheStart) {
    VideoPlayer p;
    auto tex = std::make_shared<Texture>(64, 64);
    p.SetTargetTexture(tex);
    p.SetUrl(Clip("count.mp4"));
    p.isLooping = true;
    p.Play();
    for (int i = 0; i < 150; ++i) Frame(p);  // 2.5 s: the third pass
    EXPECT_TRUE(p.isPlaying());
    // The clock keeps rising over the passes, so the picture is found by remainder: 2.45 s gives
    // 24, and 24 % 12 is picture 0.
    EXPECT_EQ(Shown(*tex), static_cast<int>(p.time() * 10 + 1e-3) % 12);
    EXPECT_GT(p.time(), 2.4);
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.decoder().state(), engine::VideoDecoder::State::Idle);
    const uint64_t version = tex->version();
    p.Update(kFrame);
    EXPECT_EQ(tex->version(), version);  // stopped: nothing more is drawn

    p.Play();
    Frame(p);
    EXPECT_EQ(Shown(*tex), 0);
    // The first update after Play shows the first picture without advancing the clock, and nothing
    // remains of the earlier 2.5 seconds.
    EXPECT_EQ(p.time(), 0);
}

TEST_F(VideoPlayerTest, ABrokenFileIsReportedOnceAsAnError) {
    VideoPlayer p;
    p.SetTargetTexture(std::make_shared<Texture>(64, 64));
    p.SetUrl(File("broken.mp4", "not a video at all"));
    // With looping on, a player that tried again after the failure would report the error more
    // than once.
    p.isLooping = true;
    std::vector<std::string> errors;
    p.errorReceived = [&](const std::string& e) { errors.push_back(e); };
    int logged = 0;
    const int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        // Counts only errors that begin with the player's own prefix, so messages from elsewhere
        // do not disturb the result.
        if (level == engine::LogLevel::Error && text.find("VideoPlayer: ") == 0) ++logged;
    });
    p.Play();
    // Several frames, so that an error repeated on every update would show.
    for (int i = 0; i < 5; ++i) Frame(p);
    // The listener writes to a local counter and must be removed before that goes away.
    engine::Log::RemoveListener(id);
    EXPECT_FALSE(p.isPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(p.error(), errors[0]);
    EXPECT_NE(errors[0].find("cannot open"), std::string::npos);
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(p.shownFrames(), 0);
}

}  // namespace
}  // namespace video_test
