#pragma once
// Writes a short clip of our own with the library's encoder, for the video tests and benchmark. Each
// picture shows its index in binary: eight vertical bands, band b white when bit b is set, black
// otherwise, bold enough to survive lossy compression. ReadIndex reads it back from RGBA pixels.
#include <cstdint>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace testing_support {

struct ClipParams {
    int width = 64, height = 48, frames = 12, fps = 10;
    const char* encoder = "mpeg4";  // or "libx264"
};

// Empty on success, else why it failed.
inline std::string WriteIndexedClip(const std::string& path, const ClipParams& params) {
    av_log_set_level(AV_LOG_ERROR);  // the encoders' statistics would fill the console
    const AVCodec* codec = avcodec_find_encoder_by_name(params.encoder);
    if (!codec) return std::string("no encoder ") + params.encoder;
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, nullptr, path.c_str()) < 0 || !fmt)
        return "no container";
    AVStream* stream = avformat_new_stream(fmt, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    std::string error;
    auto fail = [&](const char* why) {
        if (error.empty()) error = why;
        return false;
    };
    auto drain = [&](const AVFrame* f) {
        if (avcodec_send_frame(ctx, f) < 0) return fail("send");
        while (avcodec_receive_packet(ctx, pkt) == 0) {
            av_packet_rescale_ts(pkt, ctx->time_base, stream->time_base);
            pkt->stream_index = stream->index;
            if (av_interleaved_write_frame(fmt, pkt) < 0) return fail("write");
        }
        return true;
    };
    [&] {
        ctx->width = params.width;
        ctx->height = params.height;
        ctx->time_base = {1, params.fps};
        ctx->framerate = {params.fps, 1};
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->gop_size = 12;
        ctx->max_b_frames = 0;
        ctx->thread_count = 1;
        if (std::string(params.encoder) == "libx264") {
            av_opt_set(ctx->priv_data, "preset", "veryfast", 0);
        } else {
            ctx->flags |= AV_CODEC_FLAG_QSCALE;
            ctx->global_quality = FF_QP2LAMBDA * 3;
        }
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(ctx, codec, nullptr) < 0) return fail("open encoder");
        if (avcodec_parameters_from_context(stream->codecpar, ctx) < 0) return fail("parameters");
        stream->time_base = ctx->time_base;
        stream->avg_frame_rate = {params.fps, 1};
        if (avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return fail("open file");
        if (avformat_write_header(fmt, nullptr) < 0) return fail("header");
        frame->format = ctx->pix_fmt;
        frame->width = params.width;
        frame->height = params.height;
        if (av_frame_get_buffer(frame, 0) < 0) return fail("frame");
        for (int i = 0; i < params.frames; ++i) {
            if (av_frame_make_writable(frame) < 0) return fail("writable");
            for (int y = 0; y < params.height; ++y)
                for (int x = 0; x < params.width; ++x) {
                    const int band = x * 8 / params.width;
                    // Texture in the lit bands (a gradient that moves with the index) gives the
                    // benchmark real work without blurring the bits.
                    const bool on = ((i >> band) & 1) != 0;
                    frame->data[0][y * frame->linesize[0] + x] =
                        static_cast<uint8_t>(on ? 200 + ((x + y + i * 3) % 40) : 16 + ((x * y + i) % 24));
                }
            for (int p = 1; p <= 2; ++p)
                for (int y = 0; y < params.height / 2; ++y)
                    for (int x = 0; x < params.width / 2; ++x)
                        frame->data[p][y * frame->linesize[p] + x] = 128;
            frame->pts = i;
            if (!drain(frame)) return false;
        }
        if (!drain(nullptr)) return false;
        return av_write_trailer(fmt) == 0 || fail("trailer");
    }();
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    if (fmt->pb) avio_closep(&fmt->pb);
    avformat_free_context(fmt);
    return error;
}

// The index a picture shows (RGBA, rows top to bottom), read at the middle row of each band.
inline int ReadIndex(const uint8_t* rgba, int width, int height) {
    int index = 0;
    for (int band = 0; band < 8; ++band) {
        const int x = (2 * band + 1) * width / 16;
        const uint8_t* p = rgba + (static_cast<size_t>(height / 2) * width + x) * 4;
        if (p[0] > 128) index |= 1 << band;
    }
    return index;
}

}  // namespace testing_support
