#pragma once
// PNG (libpng) and JPEG (libjpeg-turbo) bytes, packaged or downloaded, to 8-bit RGBA rows. Both
// libraries are fuzzed upstream and made for bytes from anywhere; sizes are capped before anything
// is allocated.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

class ImageDecoder {
public:
    // Larger images are refused: no texture of the game comes near, and a crafted header must not
    // make us allocate gigabytes.
    static constexpr int kMaxDimension = 8192;
    static constexpr int64_t kMaxPixels = 4096LL * 4096;

    // None with the reason in `error` when the bytes are not a PNG or JPEG image within the caps.
    static std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
