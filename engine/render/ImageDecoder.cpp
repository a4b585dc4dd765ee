/*
 * Recognises PNG or JPEG by the leading bytes and decodes either to tightly packed RGBA. Both
 * paths read the header first, check its size against the caps and only then allocate the pixels.
 * Library failures come back as text in the error string: libpng reports them by return value,
 * libjpeg through a long jump.
 */
#include "engine/render/ImageDecoder.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {
// Taking 64-bit sizes keeps the product from overflowing. Both caps apply: 8192x2048 is exactly
// 16777216 pixels and passes, while 8192x2049 is refused although each side is allowed.
bool WithinCaps(int64_t w, int64_t h, std::string& error) {
    if (w < 1 || h < 1) {
        error = "the image has no pixels";
        return false;
    }
    if (w > ImageDecoder::kMaxDimension || h > ImageDecoder::kMaxDimension ||
        w * h > ImageDecoder::kMaxPixels) {
        error = "the image is " + std::to_string(w) + "x" + std::to_string(h) + ", above the cap of " +
                std::to_string(ImageDecoder::kMaxDimension) + " a side and " +
                std::to_string(ImageDecoder::kMaxPixels) + " pixels";
        return false;
    }
    return true;
}

std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("not a readable PNG: ") + image.message;
        return std::nullopt;
    }
    if (!WithinCaps(image.width, image.height, error)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from the format; libpng
    // converts other colour types to it.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("not a readable PNG: ") + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, which
// OnJpegError casts to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, and its default ends the process. The text is
// saved before the jump, for DecodeJpegInto to report.
void OnJpegError(j_common_ptr info) {
    JpegError* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Only plain C objects live in this frame, so the jump back from an error skips no destructor;
// `out` belongs to the caller.
bool DecodeJpegInto(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.output_message = IgnoreJpegMessage;
    err.message[0] = '\0';
    // The jump target has to be set before the first libjpeg call that can fail; an error in any
    // later call resumes here with a nonzero result.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("not a readable JPEG: ") + err.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!WithinCaps(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Goes between reading the header, which picks default output settings, and starting
    // decompression, which applies them. This libjpeg-turbo format fills the fourth byte as opaque
    // alpha.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the row's address is worked out afresh
        // each time; at width 100, row 2 starts at byte 800.
        JSAMPROW row =
            out.rgba.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(out.width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
}  // namespace

std::optional<DecodedImage> ImageDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is checked first so that short input is never read past its end.
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0)
        return DecodePng(bytes, error);
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        DecodedImage out;
        if (!DecodeJpegInto(bytes.data(), bytes.size(), out, error)) return std::nullopt;
        return out;
    }
    error = "not a PNG or JPEG image";
    return std::nullopt;
}

}  // namespace engine
