// Decoding a 540×960 clip (2 s at 30 fps) into RGBA pictures of the same size on the decoder's thread,
// the codec on one thread: H.264 (x264's veryfast) and MPEG-4 part 2. Frames per second of the whole
// pipeline: demux, decode, colour conversion and the queue hand-over.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/video/VideoDecoder.h"
#include "tests/support/VideoClipWriter.h"

namespace {

constexpr int kFrames = 60;

std::string ClipPath(const char* encoder) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("wreckcrew-bench-video-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / (std::string(encoder) + ".mp4")).string();
}

void BM_Decode540x960(benchmark::State& state, const char* encoder) {
    testing_support::ClipParams params;
    params.width = 540;
    params.height = 960;
    params.frames = kFrames;
    params.fps = 30;
    params.encoder = encoder;
    const std::string path = ClipPath(encoder);
    if (const std::string why = testing_support::WriteIndexedClip(path, params); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::VideoDecoder decoder;
    engine::VideoFrame frame;
    int64_t frames = 0;
    for (auto _ : state) {
        decoder.Start(path, 540, 960, false);
        for (;;) {
            decoder.WaitBuffered(10);
            if (decoder.PopFront(frame)) {
                ++frames;
                continue;
            }
            if (decoder.state() != engine::VideoDecoder::State::Decoding) break;
        }
        if (decoder.state() != engine::VideoDecoder::State::Ended)
            state.SkipWithError(decoder.error().c_str());
    }
    state.SetItemsProcessed(frames);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Decode540x960, h264, "libx264")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Decode540x960, mpeg4, "mpeg4")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
