#pragma once
// What the engine and the loadable video module share: one call decodes a clip on the decoder's
// thread, handing each picture to a sink. The module is built with the engine from the same headers,
// and the engine refuses a module whose interface version differs.
#include <string>

#include "engine/video/VideoFrame.h"

namespace engine {

// The decoder's side of a decoding pass; the module calls it from the decoding thread.
class VideoFrameSink {
public:
    virtual bool stopped() const = 0;
    // The box frames decoded from now on must fit (aspect kept).
    virtual void BoxSize(int& width, int& height) const = 0;
    // Queues a frame; false once stopped.
    virtual bool Push(VideoFrame frame) = 0;

protected:
    ~VideoFrameSink() = default;
};

inline constexpr int kVideoModuleInterface = 1;

struct VideoClipOutcome {
    enum class Kind { Stopped, Ended, Failed };
    Kind kind = Kind::Stopped;
    std::string error;
};

}  // namespace engine

// The module's entry points, looked up by name.
extern "C" {
int wreckcrew_video_interface();
void wreckcrew_video_decode(const char* url, bool loop, engine::VideoFrameSink* sink,
                            engine::VideoClipOutcome* outcome);
}
