/*
 * Copies a framebuffer's pixels into a Texture and encodes images as PNG files. CapturePng chains
 * the two steps; the PNG is built in memory first, so nothing is written to disk when encoding
 * fails.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/FileOutput.h"

namespace engine {

std::shared_ptr<Texture> Screenshot::Capture(const RenderTarget& target) {
    if (target.width < 1 || target.height < 1) return nullptr;
    const size_t row = static_cast<size_t>(target.width) * 4;
    std::vector<uint8_t> bottomUp(row * target.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    // The window's framebuffer has a back buffer, while other framebuffers are read from their
    // first colour attachment.
    glReadBuffer(target.framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    // Rows must be exactly width × 4 bytes for the copy below; an alignment of 8 would pad odd
    // widths.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL's first row is the bottom one.
    auto image = std::make_shared<Texture>(target.width, target.height);
    // With a height of 3, row 0 of the image comes from row 2 of the read.
    for (int y = 0; y < target.height; ++y)
        std::memcpy(image->pixels() + y * row, bottomUp.data() + (target.height - 1 - y) * row, row);
    for (size_t i = 3; i < row * target.height; i += 4) image->pixels()[i] = 255;
    return image;
}

bool Screenshot::WritePng(const Texture& image, const std::string& path, std::string* error) {
    if (image.width() < 1 || image.height() < 1) {
        if (error) *error = "cannot write " + path + ": the image is empty";
        return false;
    }
    std::string png;
    // It captures nothing so that it converts to the plain function pointer stb takes; the string
    // arrives through the context pointer.
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // stb reports failure without a reason, so this text stands in when the encoder fails and the
    // write is skipped.
    std::string why = "cannot encode the image";
    if (stbi_write_png_to_func(append, &png, image.width(), image.height(), 4, image.pixels(),
                               image.width() * 4) &&
        FileOutput::Write(path, png, why))
        return true;
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
}

bool Screenshot::CapturePng(const RenderTarget& target, const std::string& path, std::string* error) {
    std::shared_ptr<Texture> image = Capture(target);
    if (!image) {
        if (error) *error = "cannot write " + path + ": nothing was rendered";
        return false;
    }
    return WritePng(*image, path, error);
}

}  // namespace engine
