#pragma once
// Decodes the pictures of a video file or http(s) address on its own thread (through the video module,
// loaded on the first play), scaled to fit inside a box (aspect kept) and converted to RGBA, into a
// queue of at most kQueueFrames frames; the thread waits while the queue is full. Sound is never decoded. A
// looping clip starts over at its end.
//
// Hostile input is bounded: pictures larger than kMaxSourceSide on a side are refused, the box is at
// most kMaxOutputSide, only the file protocol (or http, https) may be opened, and a clip that yields
// no picture in a pass fails instead of looping for ever. Failures are reported by error(), never
// thrown; the owner reads them on its own thread.
//
// Start, Stop and the destructor belong to one thread (the main thread); the rest may be asked
// from anywhere. StopAll stops every decoder alive (the runner's shutdown).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/video/VideoClipSource.h"
#include "engine/video/VideoFrame.h"

namespace engine {

class VideoDecoder : private VideoFrameSink {
public:
    static constexpr int kMaxSourceSide = 4096;
    static constexpr int kMaxOutputSide = 2048;
    static constexpr int kQueueFrames = 3;

    enum class State { Idle, Decoding, Ended, Failed };

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Starts over with `url` (a path, "file://…", "http://…" or "https://…"). The box is clamped to
    // 1..kMaxOutputSide on each side.
    void Start(const std::string& url, int boxWidth, int boxHeight, bool loop);
    // Stops the thread (joining it) and drops the queue; the state goes back to Idle.
    void Stop();
    static void StopAll();
    // Frames decoded from now on fit this box.
    void SetBox(int boxWidth, int boxHeight);

    State state() const { return state_.load(); }
    std::string error() const;
    int queuedFrames() const;
    // Takes every queued frame due at `clock` (time ≤ clock) and answers the latest in `out`.
    bool PopDue(double clock, VideoFrame& out);
    // Takes the first queued frame, whenever it is due.
    bool PopFront(VideoFrame& out);
    // Waits (at most `seconds`) until the queue is full or decoding has ended or failed.
    bool WaitBuffered(double seconds) const;

private:
    void Run(std::string url, bool loop);
    // Called by the thread while it decodes.
    bool stopped() const override { return stop_.load(); }
    bool Push(VideoFrame frame) override;
    void BoxSize(int& w, int& h) const override;
    void Finish(State state, std::string error = {});

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<VideoFrame> queue_;
    std::string error_;
    int boxW_ = 1, boxH_ = 1;
    std::atomic<State> state_{State::Idle};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace engine
