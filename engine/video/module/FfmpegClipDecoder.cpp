// The video module: FFmpeg's demuxing, decoding and scaling behind the engine's decoder thread, in a
// library of its own that the engine loads on the first play.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/video/VideoClipSource.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {

// Hostile input is bounded by the same limits as the decoder's.
constexpr int kMaxSourceSide = VideoDecoder::kMaxSourceSide;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Which protocols the address may use (and everything it refers to, such as a playlist's parts).
const char* ProtocolsFor(const std::string& url) {
    if (StartsWith(url, "http://") || StartsWith(url, "https://")) return "http,https,tcp,tls";
    if (url.find("://") != std::string::npos && !StartsWith(url, "file://")) return nullptr;
    if (url.find(':') != std::string::npos && !StartsWith(url, "file://") && url.find('/') > url.find(':'))
        return nullptr;  // "concat:…", "subfile:…" and other pseudo-protocols
    return "file";
}

// The largest size of the picture's aspect that fits the box, at least one pixel a side.
void FitInside(int srcW, int srcH, int boxW, int boxH, int& outW, int& outH) {
    const int64_t wide = int64_t{srcW} * boxH, tall = int64_t{srcH} * boxW;
    if (wide >= tall) {
        outW = boxW;
        outH = static_cast<int>(std::max<int64_t>(1, (int64_t{srcH} * boxW + srcW / 2) / srcW));
    } else {
        outH = boxH;
        outW = static_cast<int>(std::max<int64_t>(1, (int64_t{srcW} * boxH + srcH / 2) / srcH));
    }
}

// The library objects of one decoding pass.
class Session {
public:
    explicit Session(const VideoFrameSink& sink) : sink_(sink) {}
    ~Session() {
        av_freep(&scratch[0]);
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Empty when opened; otherwise why not.
    std::string Open(const std::string& url) {
        const char* protocols = ProtocolsFor(url);
        if (!protocols) return "unsupported address";
        const std::string path = StartsWith(url, "file://") ? url.substr(7) : url;
        format = avformat_alloc_context();
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (!format || !packet || !frame) return "out of memory";
        format->interrupt_callback = {&Session::Interrupted, this};
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", protocols, 0);
        const int opened = avformat_open_input(&format, path.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (opened < 0) return "cannot open: " + AvError(opened);
        if (const int r = avformat_find_stream_info(format, nullptr); r < 0)
            return "unreadable: " + AvError(r);
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return "no video stream";
        const AVCodecParameters* par = format->streams[stream]->codecpar;
        if (par->width <= 0 || par->height <= 0 || par->width > kMaxSourceSide ||
            par->height > kMaxSourceSide)
            return "picture size " + std::to_string(par->width) + "x" + std::to_string(par->height) +
                   " refused";
        codec = avcodec_alloc_context3(decoder);
        if (!codec) return "out of memory";
        if (avcodec_parameters_to_context(codec, par) < 0) return "bad codec parameters";
        codec->thread_count = 1;
        codec->max_pixels = int64_t{kMaxSourceSide} * kMaxSourceSide;
        if (const int r = avcodec_open2(codec, decoder, nullptr); r < 0)
            return "cannot decode: " + AvError(r);
        const AVStream* s = format->streams[stream];
        timeBase = av_q2d(s->time_base);
        startPts = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
        const double fps = av_q2d(s->avg_frame_rate);
        period = std::isfinite(fps) && fps > 0.1 && fps < 1000 ? 1 / fps : 1.0 / 25;
        return {};
    }

    // The frame's time in the pass, from its timestamp (or one period after the previous frame).
    double FrameTime(double previous) const {
        const int64_t pts = frame->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || !std::isfinite(timeBase) || timeBase <= 0) return previous + period;
        const double t = (static_cast<double>(pts) - static_cast<double>(startPts)) * timeBase;
        return std::isfinite(t) ? t : previous + period;
    }

    // The picture fitted into the box as RGBA; false for a frame that cannot be converted.
    bool Convert(int boxW, int boxH, VideoFrame& out) {
        const int w = frame->width, h = frame->height;
        if (w <= 0 || h <= 0 || w > kMaxSourceSide || h > kMaxSourceSide || frame->format < 0) return false;
        FitInside(w, h, boxW, boxH, out.width, out.height);
        sws = sws_getCachedContext(sws, w, h, static_cast<AVPixelFormat>(frame->format), out.width,
                                   out.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) return false;
        // The converter writes whole SIMD blocks, past the end of a row: it gets an aligned, padded
        // picture, whose rows are then packed tight.
        if (scratchW != out.width || scratchH != out.height) {
            av_freep(&scratch[0]);
            scratchW = scratchH = 0;
            if (av_image_alloc(scratch, scratchStride, out.width, out.height, AV_PIX_FMT_RGBA, 64) < 0)
                return false;
            scratchW = out.width;
            scratchH = out.height;
        }
        if (sws_scale(sws, frame->data, frame->linesize, 0, h, scratch, scratchStride) != out.height)
            return false;
        const size_t row = static_cast<size_t>(out.width) * 4;
        out.rgba.resize(row * static_cast<size_t>(out.height));
        for (int y = 0; y < out.height; ++y)
            std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
                        scratch[0] + static_cast<ptrdiff_t>(scratchStride[0]) * y, row);
        return true;
    }

    bool Rewind() {
        if (av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD) < 0) return false;
        avcodec_flush_buffers(codec);
        return true;
    }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    uint8_t* scratch[4] = {};
    int scratchStride[4] = {};
    int scratchW = 0, scratchH = 0;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    double timeBase = 0, period = 1.0 / 25;
    int64_t startPts = 0;

private:
    static int Interrupted(void* self) { return static_cast<Session*>(self)->sink_.stopped() ? 1 : 0; }
    const VideoFrameSink& sink_;
};

VideoClipOutcome Failed(std::string why) {
    return {VideoClipOutcome::Kind::Failed, std::move(why)};
}

VideoClipOutcome DecodeClip(const std::string& url, bool loop, VideoFrameSink& sink) {
    Session s(sink);
    if (std::string why = s.Open(url); !why.empty()) return Failed(std::move(why));
    double offset = 0, last = -s.period;  // the pass's start on the clip's clock; the last frame's time
    int framesInPass = 0;
    // Sends one packet (none: drain at the end) and queues what comes out; false once stopped.
    auto decode = [&](const AVPacket* packet) {
        if (avcodec_send_packet(s.codec, packet) < 0 && packet) return true;  // a damaged packet is skipped
        for (;;) {
            const int r = avcodec_receive_frame(s.codec, s.frame);
            if (r < 0) return !sink.stopped();
            int boxW = 1, boxH = 1;
            sink.BoxSize(boxW, boxH);
            VideoFrame out;
            const double t = s.FrameTime(last - offset);
            // Timestamps that run backwards (damaged files) are moved on, so the clock never stalls.
            out.time = std::max(offset + t, last + 1e-6);
            const bool converted = s.Convert(boxW, boxH, out);
            av_frame_unref(s.frame);
            if (!converted) continue;
            last = out.time;
            ++framesInPass;
            if (!sink.Push(std::move(out))) return false;
        }
    };
    while (!sink.stopped()) {
        const int r = av_read_frame(s.format, s.packet);
        if (r >= 0) {
            const bool ours = s.packet->stream_index == s.stream;
            const bool going = !ours || decode(s.packet);
            av_packet_unref(s.packet);
            if (!going) break;
            continue;
        }
        if (r != AVERROR_EOF && framesInPass == 0) return Failed("unreadable: " + AvError(r));
        if (!decode(nullptr)) break;
        if (framesInPass == 0) return Failed("no picture could be decoded");
        if (!loop) return {VideoClipOutcome::Kind::Ended, {}};
        if (!s.Rewind()) return Failed("cannot start over");
        offset = last + s.period;
        framesInPass = 0;
    }
    return {};
}

}  // namespace
}  // namespace engine

extern "C" [[gnu::visibility("default")]] int wreckcrew_video_interface() {
    return engine::kVideoModuleInterface;
}

extern "C" [[gnu::visibility("default")]] void wreckcrew_video_decode(const char* url, bool loop,
                                                                      engine::VideoFrameSink* sink,
                                                                      engine::VideoClipOutcome* outcome) {
    static std::once_flag quiet;
    // Damaged files would otherwise fill the console; failures come back in the outcome.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    *outcome = engine::DecodeClip(url, loop, *sink);
}
