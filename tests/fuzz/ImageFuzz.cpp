// Image bytes (PNG, JPEG, anything) through the texture decoder.
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)engine::Texture::FromEncoded(std::span<const uint8_t>(data, size), &error);
    return 0;
}
