#pragma once
// Reads back a finished frame and writes images as PNG. Read a window's frame before Present: once the
// buffers are swapped the back buffer's contents are undefined.
#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

class Screenshot {
public:
    // The target's pixels with rows top to bottom (as Texture keeps them) and alpha made opaque,
    // since a shown frame has no transparency. Null for an empty target. Needs its context current.
    static std::shared_ptr<Texture> Capture(const RenderTarget& target);
    static bool WritePng(const Texture& image, const std::string& path, std::string* error = nullptr);
    // Capture then WritePng.
    static bool CapturePng(const RenderTarget& target, const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
