#include "engine/render/Texture.h"

#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

namespace engine {

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

void Texture::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    MarkDirty();
}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes, std::string* error) {
    int w = 0, h = 0, n = 0;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, t->pixels());
    stbi_image_free(data);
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
