/*
 * Decodes a clip on a thread of its own and hands the frames over through a bounded queue. Run
 * passes the decoder itself as the sink to the video module, which queues frames through Push; the
 * playing side takes them with PopDue or PopFront. mutex_ guards the queue, the box and the error,
 * and changed_ wakes waiters on both sides. Live() lists the existing decoders so that StopAll can
 * end them together.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/ServiceStack.h"
#include "engine/video/VideoModule.h"

namespace engine {
namespace {

// Never destroyed: a decoder held by a static (the UI stage's objects) may end after other statics.
std::mutex& LiveMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<VideoDecoder*>& Live() {
    static auto* live = new std::vector<VideoDecoder*>;
    return *live;
}

}  // namespace

VideoDecoder::VideoDecoder() {
    std::lock_guard lock(LiveMutex());
    Live().push_back(this);
}

VideoDecoder::~VideoDecoder() {
    Stop();
    std::lock_guard lock(LiveMutex());
    std::erase(Live(), this);
}

void VideoDecoder::StopAll() {
    // Holding the list's lock keeps each decoder in existence meanwhile: a destructor waits at
    // this lock before its members go.
    std::lock_guard lock(LiveMutex());
    for (VideoDecoder* d : Live()) d->Stop();
}

void VideoDecoder::Start(const std::string& url, int boxWidth, int boxHeight, bool loop) {
    // Joins any earlier thread first, since assigning to a joinable std::thread ends the program.
    Stop();
    SetBox(boxWidth, boxHeight);
    stop_ = false;
    state_ = State::Decoding;
    thread_ = std::thread([this, url, loop] { Run(url, loop); });
    ServiceStack::inst().Started("the video decoders", [] { VideoDecoder::StopAll(); });
}

void VideoDecoder::Stop() {
    {
        // Set under the lock, so that a Push between its test and its sleep cannot miss the
        // wake-up.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    // mutex_ is free here because a waking Push needs it; the queue is cleared after the join,
    // when the thread can add no more.
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    queue_.clear();
    error_.clear();
    state_ = State::Idle;
}

void VideoDecoder::SetBox(int boxWidth, int boxHeight) {
    std::lock_guard lock(mutex_);
    boxW_ = std::clamp(boxWidth, 1, kMaxOutputSide);
    boxH_ = std::clamp(boxHeight, 1, kMaxOutputSide);
}

void VideoDecoder::BoxSize(int& w, int& h) const {
    std::lock_guard lock(mutex_);
    w = boxW_;
    h = boxH_;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

int VideoDecoder::queuedFrames() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
}

bool VideoDecoder::PopDue(double clock, VideoFrame& out) {
    bool any = false;
    {
        std::lock_guard lock(mutex_);
        // Overdue frames are skipped: with frames at 0.00, 0.04 and 0.08 and a clock of 0.05, out
        // ends as the 0.04 one.
        while (!queue_.empty() && queue_.front().time <= clock) {
            out = std::move(queue_.front());
            queue_.pop_front();
            any = true;
        }
    }
    if (any) changed_.notify_all();
    return any;
}

bool VideoDecoder::PopFront(VideoFrame& out) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return false;
        out = std::move(queue_.front());
        queue_.pop_front();
    }
    changed_.notify_all();
    return true;
}

bool VideoDecoder::WaitBuffered(double seconds) const {
    std::unique_lock lock(mutex_);
    // Also true when decoding has ended or failed, since no more frames would come; false means
    // the time ran out.
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] {
        return static_cast<int>(queue_.size()) >= kQueueFrames || state_ != State::Decoding;
    });
}

bool VideoDecoder::Push(VideoFrame frame) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stop_ || static_cast<int>(queue_.size()) < kQueueFrames; });
    if (stop_) return false;
    queue_.push_back(std::move(frame));
    lock.unlock();
    changed_.notify_all();
    return true;
}

void VideoDecoder::Finish(State state, std::string error) {
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
        state_ = state;
    }
    changed_.notify_all();
}

void VideoDecoder::Run(std::string url, bool loop) {
    VideoClipOutcome outcome;
    VideoModule::Get().Decode(url, loop, *this, outcome);
    // A stopped pass reports nothing here, since Stop sets Idle itself after joining.
    if (outcome.kind == VideoClipOutcome::Kind::Failed) Finish(State::Failed, std::move(outcome.error));
    if (outcome.kind == VideoClipOutcome::Kind::Ended) Finish(State::Ended);
}

}  // namespace engine
