/*
 * Runs the video decoder on small generated clips whose pictures carry their own index, so the
 * pixels alone tell which frame came out. The decoder fills a bounded queue from its own thread; a
 * test starts it, waits until the queue is full or decoding is over, and then pops frames. On that
 * path the tests check order, timing, scaling, looping and stopping, and that bad input ends in a
 * failed state with a reason.
 */
#include <vector>

#include "VideoClipFixture.h"

namespace video_test {
namespace {

using engine::VideoDecoder;
using engine::VideoFrame;
using testing_support::ReadIndex;

class VideoDecoderTest : public VideoClipFixture {
protected:
    // Every frame until the decoder ends or `limit` frames have come.
    std::vector<VideoFrame> Drain(VideoDecoder& d, int limit = 1000) {
        std::vector<VideoFrame> frames;
        VideoFrame f;
        while (static_cast<int>(frames.size()) < limit) {
            Buffer(d);
            // Checked before each pop, when the queue is at its fullest.
            EXPECT_LE(d.queuedFrames(), VideoDecoder::kQueueFrames);
            if (!d.PopFront(f)) {
                // An empty queue alone doesn't mean the end: while the state is Decoding more
                // frames may come, so the loop goes back to waiting.
                if (d.state() != VideoDecoder::State::Decoding) break;
                continue;
            }
            frames.push_back(f);
        }
        return frames;
    }
};

TEST_F(VideoDecoderTest, DecodesEveryPictureInOrderAtItsTimeFittedInsideTheBox) {
    const std::string clip = Clip("count.mp4");
    VideoDecoder d;
    d.Start(clip, 64, 48, false);
    const auto frames = Drain(d);
    // The default clip has twelve pictures 0.1 s apart, so the last one is due at 1.1 s. Other
    // tests count on the same numbers.
    ASSERT_EQ(frames.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ReadIndex(frames[i].rgba.data(), frames[i].width, frames[i].height), i);
        EXPECT_NEAR(frames[i].time, i * 0.1, 1e-6);
        EXPECT_EQ(frames[i].width, 64);
        EXPECT_EQ(frames[i].height, 48);
    }
    EXPECT_EQ(d.state(), VideoDecoder::State::Ended);
    EXPECT_EQ(d.error(), "");

    // The same decoder is started again after it has ended and must begin at picture 0. The
    // picture is 4:3, so a width of 32 gives a height of 24.
    d.Start(clip, 32, 1000, false);  // a tall box: the width decides
    const auto narrow = Drain(d, 1);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].width, 32);
    EXPECT_EQ(narrow[0].height, 24);
    EXPECT_EQ(ReadIndex(narrow[0].rgba.data(), 32, 24), 0);
}

TEST_F(VideoDecoderTest, DecodesHighProfileVideoLikeAPhonesClip) {
    testing_support::ClipParams params;
    params.encoder = "libx264";
    params.width = 540;
    params.height = 960;
    params.frames = 4;
    // Asked before the clip is written, because Clip expects the writer to succeed and a missing
    // encoder would show as a failure instead of a skip.
    if (!avcodec_find_encoder_by_name(params.encoder)) GTEST_SKIP() << "no H.264 encoder here";
    VideoDecoder d;
    d.Start(Clip("h264.mp4", params), 270, 480, false);
    const auto frames = Drain(d);
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadIndex(frames[i].rgba.data(), 270, 480), i);
}

// Clip size, the box it must fit, and the picture size expected from that.
struct SizeCase {
    int width, height, boxW, boxH, outW, outH;
};

TEST_F(VideoDecoderTest, FitsPicturesOfAnySizeIntoAnyBox) {
    // The smaller of the two scales wins. 66x50 in 33x77 scales by 0.5 to 33x25; in 1000x10 it
    // scales by 0.2 to 13.2x10, giving 13x10. 48x64 in 1x1 would be 0.75 wide and must come out as
    // 1, not 0.
    const SizeCase cases[] = {
        {540, 960, 540, 960, 540, 960},  // the phone's portrait size
        {66, 50, 33, 77, 33, 25},        // widths that are no multiple of the codec's blocks
        {66, 50, 1000, 10, 13, 10},
        {48, 64, 1, 1, 1, 1},
    };
    for (const SizeCase& c : cases) {
        testing_support::ClipParams params;
        params.width = c.width;
        params.height = c.height;
        params.frames = 2;
        // Declared inside the loop, so the previous round's decoder is gone before size.mp4 is
        // written over.
        VideoDecoder d;
        d.Start(Clip("size.mp4", params), c.boxW, c.boxH, false);
        const auto frames = Drain(d);
        ASSERT_EQ(frames.size(), 2u) << c.width << "x" << c.height;
        EXPECT_EQ(frames[1].width, c.outW) << c.width << "x" << c.height;
        EXPECT_EQ(frames[1].height, c.outH) << c.width << "x" << c.height;
        // The outputs 13 and 1 pixels wide are judged by their size alone; the index is read back
        // just from the larger ones.
        if (c.outW >= 16) {
            EXPECT_EQ(ReadIndex(frames[1].rgba.data(), c.outW, c.outH), 1);
        }
    }
}

TEST_F(VideoDecoderTest, LoopsOnWithARisingClockUntilStopped) {
    const std::string clip = Clip("count.mp4");
    VideoDecoder d;
    d.Start(clip, 64, 48, true);
    // Thirty frames are two full passes and half of a third.
    const auto frames = Drain(d, 30);
    ASSERT_EQ(frames.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(ReadIndex(frames[i].rgba.data(), 64, 48), i % 12) << i;
        // The picture index starts over with each pass but the time does not: frame 12 shows
        // picture 0 at 1.2 s.
        EXPECT_NEAR(frames[i].time, i * 0.1, 1e-6) << i;
    }
    Buffer(d);  // the thread now waits on a full queue
    // A looping clip doesn't end by itself, so Stop has to get the thread out of its wait, and it
    // must also empty the queue.
    d.Stop();
    EXPECT_EQ(d.state(), VideoDecoder::State::Idle);
    EXPECT_EQ(d.queuedFrames(), 0);
}

TEST_F(VideoDecoderTest, StopAllEndsEveryThread) {
    const std::string clip = Clip("count.mp4");
    VideoDecoder a, b;
    a.Start(clip, 64, 48, true);
    b.Start(clip, 64, 48, true);
    Buffer(a);
    Buffer(b);
    // A static call that has to reach both decoders, each looping with its queue already filled.
    VideoDecoder::StopAll();
    EXPECT_EQ(a.state(), VideoDecoder::State::Idle);
    EXPECT_EQ(b.state(), VideoDecoder::State::Idle);
}

struct BadInput {
    const char* what;
    std::string url;
    // A part of the message to look for, not the whole text.
    const char* error;
};

TEST_F(VideoDecoderTest, BrokenOrHostileInputFailsWithAReason) {
    const std::string good = Read(Clip("count.mp4"));
    testing_support::ClipParams huge;
    huge.width = 4112;
    huge.height = 16;
    huge.frames = 2;
    const BadInput cases[] = {
        {"a missing file", File("x", "") + ".none", "cannot open"},
        {"an empty file", File("empty.mp4", ""), "cannot open"},
        {"noise", File("noise.mp4", std::string(4096, '\x5a')), "cannot open"},
        {"only the start of a clip", File("head.mp4", good.substr(0, 64)), ""},
        {"pictures wider than allowed", Clip("wide.mp4", huge), "refused"},
        {"a pseudo-protocol", "concat:" + File("a.mp4", good) + "|" + File("b.mp4", good),
         "unsupported address"},
        {"another scheme", "ftp://example.invalid/clip.mp4", "unsupported address"},
    };
    for (const BadInput& c : cases) {
        VideoDecoder d;
        // Looping is on, so a source that can't be played must still settle in Failed and not be
        // tried again without end.
        d.Start(c.url, 64, 48, true);
        Buffer(d);
        EXPECT_EQ(d.state(), VideoDecoder::State::Failed) << c.what;
        EXPECT_NE(d.error().find(c.error), std::string::npos) << c.what << ": " << d.error();
        EXPECT_EQ(d.queuedFrames(), 0) << c.what;
    }
}

TEST_F(VideoDecoderTest, DamagedPicturesNeverCrashOrRewindTheClock) {
    std::string bytes = Read(Clip("count.mp4"));
    // Scribble over the middle of the file, where the pictures are.
    for (size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    VideoDecoder d;
    // Forty frames are more than three passes of the undamaged clip, so the clock is also checked
    // across the loop point.
    d.Start(File("damaged.mp4", bytes), 64, 48, true);
    // How many pictures survive the damage is left open; fewer than forty, or none, is accepted.
    const auto frames = Drain(d, 40);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i].time, frames[i - 1].time);
    EXPECT_NE(d.state(), VideoDecoder::State::Idle);
}

}  // namespace
}  // namespace video_test
