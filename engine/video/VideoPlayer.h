#pragma once
// Plays the pictures of a clip into a texture on the frame's clock: fitted inside the texture (aspect
// kept, the rest black), looping when asked, without sound. Decoding runs on the decoder's thread;
// Update, called once a frame on the main thread, shows the latest frame that is due. While the next
// frame has not been decoded yet the clock waits, so a slow start never skips pictures.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class VideoPlayer {
public:
    // The texture frames are drawn into; none: frames are decoded at their own size but not shown.
    void SetTargetTexture(std::shared_ptr<Texture> texture);
    void SetUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }
    bool isLooping = false;

    // From the start of the clip.
    void Play();
    // Joins the decoding thread; the last picture stays in the texture.
    void Stop();
    bool isPlaying() const { return playing_; }
    // The clip's clock: seconds of the clip shown (across passes when looping).
    double time() const { return clock_; }
    // Why the last play failed; empty when it did not.
    const std::string& error() const { return error_; }
    // Told once when a play fails (after the error is logged).
    std::function<void(const std::string& error)> errorReceived;
    // Told when a clip that does not loop has shown its last frame.
    std::function<void()> loopPointReached;
    // The pictures shown since Play.
    int shownFrames() const { return shown_; }

    void Update(float deltaTime);
    const VideoDecoder& decoder() const { return decoder_; }

private:
    void Show(const VideoFrame& frame);
    void Fail();

    VideoDecoder decoder_;
    std::shared_ptr<Texture> target_;
    std::string url_, error_;
    bool playing_ = false, started_ = false;
    double clock_ = 0;
    int shown_ = 0;
    VideoFrame frame_;
};

}  // namespace engine
