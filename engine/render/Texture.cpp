/*
 * Creates blank images and loads encoded ones; FromFile reads the whole file into memory and hands
 * it to FromEncoded, so both report decoding errors the same way.
 */
#include "engine/render/Texture.h"

#include <fstream>
#include <iterator>

#include "engine/render/ImageDecoder.h"

namespace engine {

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

// Drops the old picture instead of scaling it: every byte becomes 0, which is transparent black.
// Pointers taken from pixels() earlier may no longer be valid.
void Texture::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    MarkDirty();
}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes, std::string* error) {
    std::string why;
    std::optional<DecodedImage> image = ImageDecoder::Decode(bytes, why);
    if (!image) {
        if (error) *error = why;
        return nullptr;
    }
    auto t = std::make_shared<Texture>(image->width, image->height);
    // The copy has no bound of its own; rgba must not hold more than width * height * 4 bytes.
    std::copy(image->rgba.begin(), image->rgba.end(), t->pixels());
    return t;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromEncoded(bytes, error);
}

}  // namespace engine
