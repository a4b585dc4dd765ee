/*
 * Creates textures from a size, from encoded bytes or from a file; FromFile reads the bytes and
 * passes them to FromEncoded.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/BoundedFileReader.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

// Starts as transparent black. The cast makes the product size_t: 40000 × 40000 × 4 would overflow
// an int.
Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes, std::string* error) {
    std::string why;
    std::optional<DecodedImage> image = ImageDecoder::Decode(bytes, why);
    if (!image) {
        if (error) *error = why;
        return nullptr;
    }
    auto t = std::make_shared<Texture>(image->width, image->height);
    std::copy(image->rgba.begin(), image->rgba.end(), t->pixels());
    return t;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string* error) {
    // The read is given a size limit, and its failure is reported apart from a decoding failure.
    BoundedFileReader::Result read = BoundedFileReader::Read(path, BoundedFileReader::kMaxResourceBytes);
    if (!read.ok()) {
        if (error) *error = "cannot read " + read.error;
        return nullptr;
    }
    const std::vector<uint8_t> bytes(read.text.begin(), read.text.end());
    return FromEncoded(bytes, error);
}

}  // namespace engine
