#pragma once
// Texture formats by the numbers stored data and the asset layer use for them. Our textures hold
// RGBA32 in memory; the compressed format only names what a texture starts as before decoding.
namespace engine {

enum class TextureFormat : int {
    RGBA32 = 4,
    ETC_RGB4 = 34,
};

}  // namespace engine
