#pragma once
// A 2D image in main memory (RGBA8, rows top to bottom). The renderer uploads it when its version changes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    Texture(int width, int height);
    ~Texture() {
        if (gpuHandle != 0 && onGpuRelease) onGpuRelease(*this);
    }
    Texture(const Texture&) = default;
    Texture(Texture&&) = default;
    Texture& operator=(const Texture&) = default;
    Texture& operator=(Texture&&) = default;
    // Decodes PNG or JPEG bytes; none when the bytes are not an image.
    static std::shared_ptr<Texture> FromEncoded(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t* pixels() { return pixels_.data(); }
    const uint8_t* pixels() const { return pixels_.data(); }
    // Call after changing pixels so that the renderer uploads them again.
    void MarkDirty() { ++version_; }
    uint64_t version() const { return version_; }

    // Renderer-owned slot (a GL texture name); 0 when not uploaded.
    mutable uint32_t gpuHandle = 0;
    mutable uint64_t gpuVersion = 0;
    // Set by the renderer's texture cache, so that a texture going away frees its GPU copy.
    static inline void (*onGpuRelease)(const Texture&) = nullptr;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
