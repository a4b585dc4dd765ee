#pragma once
// GL copies of engine::Texture images for one context: uploaded on first use, uploaded again when the
// texture's version changes, freed when the texture goes away or the cache does. Main thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class GLTextureCache {
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // Binds the texture's GL copy to the active unit, uploading it first when it is missing or stale.
    void Bind(const Texture& texture);
    // Deletes the GL copies of textures that went away; needs the context current.
    void DeleteReleased();
    size_t size() const { return names_.size(); }

private:
    static void OnTextureGone(const Texture& texture);

    // Keyed by address: a copy of a texture is another image and gets its own GL texture.
    std::unordered_map<const Texture*, uint32_t> names_;
    std::vector<uint32_t> released_;
    static inline std::vector<GLTextureCache*> live_;
};

}  // namespace engine
