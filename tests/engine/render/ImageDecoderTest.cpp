/*
 * Checks that PNG and JPEG bytes decode to RGBA rows and that unusable bytes are refused with a
 * message saying why. The PNG and damaged samples are read from the test data, while JPEGs are
 * encoded in memory with libjpeg so that a test can cut them short or rewrite the size in their
 * header.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/ResourcePath.h"
#include "engine/render/ImageDecoder.h"

using engine::ImageDecoder;

namespace {
std::vector<uint8_t> Fixture(const std::string& name) {
    auto text = engine::ResourcePath::ReadFile(std::string(WRECKCREW_TEST_DATA) + "/engine/render/" + name);
    // A file that cannot be read becomes an empty vector, which the decoder refuses like any other
    // unknown bytes.
    return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>();
}

// A small JPEG made here, so that its header can be altered.
std::vector<uint8_t> Jpeg(int w, int h) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler must be in place before the compressor is created, since creation can
    // already report errors through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One grey row of three bytes per pixel serves for the whole image.
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3, 200);
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    // out and size are final only after jpeg_finish_compress. The buffer belongs to the caller and
    // is not freed by jpeg_destroy_compress, hence the free below.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The same JPEG with its frame header claiming another size.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> jpeg, int w, int h) {
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        // FF C0 opens the baseline frame header. After the marker come two bytes of length and one
        // of precision, then height and width, high byte first: 60000 is written as EA 60.
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            jpeg[i + 5] = static_cast<uint8_t>(h >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(h);
            jpeg[i + 7] = static_cast<uint8_t>(w >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(w);
            break;
        }
    }
    return jpeg;
}
}  // namespace

TEST(ImageDecoder, DecodesPngAndJpegToRgbaRows) {
    std::string error;
    auto png = ImageDecoder::Decode(Fixture("coin.png"), error);
    ASSERT_TRUE(png) << error;
    EXPECT_GT(png->width, 0);
    EXPECT_EQ(png->rgba.size(), static_cast<size_t>(png->width) * png->height * 4);
    auto jpeg = ImageDecoder::Decode(Jpeg(5, 3), error);
    ASSERT_TRUE(jpeg) << error;
    EXPECT_EQ(jpeg->width, 5);
    EXPECT_EQ(jpeg->height, 3);
    EXPECT_EQ(jpeg->rgba.size(), 5u * 3u * 4u);
    // Index 3 is the first pixel's alpha, which a JPEG does not carry and the decoder has to fill
    // in.
    EXPECT_EQ(jpeg->rgba[3], 255);  // opaque
}

TEST(ImageDecoder, BadOrOversizedBytesAreRefusedWithTheReason) {
    const std::vector<uint8_t> jpeg = Jpeg(16, 16);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* mentions;
    };
    // The oversized images are small files with a large claim, so the header alone must get them
    // refused: 60000 x 60000 pixels of 4 bytes would take 14.4 GB. The 20 bytes kept of the
    // truncated JPEG still include its signature, so it is reported as a broken JPEG and not as an
    // unknown format.
    const Case cases[] = {
        {"a truncated PNG", Fixture("truncated.png"), "not a readable PNG"},
        {"a PNG signature one byte late", Fixture("shifted_signature.bin"), "not a PNG or JPEG"},
        {"a PNG claiming 100000 x 100000", Fixture("huge_header.png"), "above the cap"},
        {"a truncated JPEG", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20), "not a readable JPEG"},
        {"a JPEG claiming 60000 x 60000", WithClaimedSize(jpeg, 60000, 60000), "above the cap"},
        {"a JPEG claiming 0 x 16", WithClaimedSize(jpeg, 0, 16), "JPEG"},
        {"neither", {'G', 'I', 'F', '8', '9', 'a'}, "not a PNG or JPEG"},
        {"nothing", {}, "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ImageDecoder::Decode(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
    }
}
