#pragma once
// The video libraries are large (most of the game's shared libraries and megabytes of memory), so they
// live in a module of their own that is loaded on the first play, not at start-up. Loading happens
// once per process and is kept to its end; a build without video, or a module that is missing or does
// not match, leaves video unavailable with a reason every play reports.
#include <string>

#include "engine/video/VideoClipSource.h"

namespace engine {

class VideoModule {
public:
    using DecodeFn = void (*)(const char*, bool, VideoFrameSink*, VideoClipOutcome*);

    // Loads the module on the first call; safe from any thread.
    static const VideoModule& Get();

    bool available() const { return decode_ != nullptr; }
    // Why video is unavailable; empty when it is available.
    const std::string& error() const { return error_; }
    void Decode(const std::string& url, bool loop, VideoFrameSink& sink, VideoClipOutcome& outcome) const;

private:
    VideoModule();
    DecodeFn decode_ = nullptr;
    std::string error_;
};

}  // namespace engine
