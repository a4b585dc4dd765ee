/*
 * Drives a VideoDecoder from the frame loop: Play resets the clock and starts decoding, Update
 * moves the clock and takes the frames that are due, and Show copies them centred into the target
 * texture. Pictures still queued are shown before an end or a failure is acted upon.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
void PaintBlack(uint8_t* rgba, int pixels) {
    static constexpr uint8_t kBlack[4] = {0, 0, 0, 255};
    for (int i = 0; i < pixels; ++i) std::memcpy(rgba + static_cast<size_t>(i) * 4, kBlack, 4);
}
}  // namespace

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    target_ = std::move(texture);
    if (target_)
        decoder_.SetBox(target_->width(), target_->height());
    else
        decoder_.SetBox(VideoDecoder::kMaxOutputSide, VideoDecoder::kMaxOutputSide);
}

void VideoPlayer::Play() {
    error_.clear();
    started_ = false;
    clock_ = 0;
    shown_ = 0;
    playing_ = true;
    const int w = target_ ? target_->width() : VideoDecoder::kMaxOutputSide;
    const int h = target_ ? target_->height() : VideoDecoder::kMaxOutputSide;
    decoder_.Start(url_, w, h, isLooping);
}

void VideoPlayer::Stop() {
    decoder_.Stop();
    playing_ = started_ = false;
}

void VideoPlayer::Fail() {
    error_ = decoder_.error();
    // Stopping comes before the callback, so a handler may call Play again without the new clip
    // being stopped here.
    Stop();
    Log::Error("VideoPlayer: ", url_, ": ", error_);
    if (errorReceived) errorReceived(error_);
}

void VideoPlayer::Update(float deltaTime) {
    if (!playing_) return;
    // The state is read before the queue. The other way round, a last frame pushed between the two
    // reads would be lost to Stop.
    const VideoDecoder::State state = decoder_.state();
    const bool queued = decoder_.queuedFrames() > 0;
    if (!queued) {
        if (state == VideoDecoder::State::Failed) return Fail();
        if (state == VideoDecoder::State::Ended) {
            Stop();
            if (loopPointReached) loopPointReached();
        }
        return;  // the clock waits for the next picture
    }
    if (!started_) {
        if (!decoder_.PopFront(frame_)) return;
        started_ = true;
        // The clock starts at the first picture's own time, however long that picture took to
        // arrive.
        clock_ = frame_.time;
        return Show(frame_);
    }
    clock_ += std::max(0.0f, deltaTime);
    // With frames at 0.04 and 0.08 queued and the clock at 0.09, both are taken, only the later is
    // drawn and shown_ rises by one.
    if (decoder_.PopDue(clock_, frame_)) Show(frame_);
}

void VideoPlayer::Show(const VideoFrame& frame) {
    ++shown_;
    if (!target_) return;
    Texture& t = *target_;
    const int w = std::min(frame.width, t.width()), h = std::min(frame.height, t.height());
    // A 100x50 frame in a 100x100 texture gives y0 = 25: rows 0 to 24 and 75 to 99 are black.
    const int x0 = (t.width() - w) / 2, y0 = (t.height() - h) / 2;
    const size_t rowBytes = static_cast<size_t>(t.width()) * 4;
    // Opaque black bars around a picture that does not fill the texture, leaving the picture's own
    // pixels to the copy below.
    for (int y = 0; y < t.height(); ++y) {
        uint8_t* row = t.pixels() + static_cast<size_t>(y) * rowBytes;
        if (y < y0 || y >= y0 + h) {
            PaintBlack(row, t.width());
        } else {
            PaintBlack(row, x0);
            PaintBlack(row + static_cast<size_t>(x0 + w) * 4, t.width() - x0 - w);
        }
    }
    // Frames queued before the target changed may be larger than the texture; their middle is
    // shown. A 200 wide frame in a 100 wide texture starts at sx = 50.
    const int sx = (frame.width - w) / 2, sy = (frame.height - h) / 2;
    for (int y = 0; y < h; ++y) {
        const size_t from =
            static_cast<size_t>(sy + y) * static_cast<size_t>(frame.width) + static_cast<size_t>(sx);
        const uint8_t* src = frame.rgba.data() + from * 4;
        uint8_t* dst = t.pixels() + static_cast<size_t>(y0 + y) * rowBytes + static_cast<size_t>(x0) * 4;
        std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    }
    t.MarkDirty();
}

}  // namespace engine
