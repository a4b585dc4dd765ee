/*
 * Maps texture addresses to GL names and uploads pixels when the version recorded on the texture
 * is out of date. Live caches share one list, through which a single static hook tells them that a
 * texture is gone. The hook only queues the names, and DeleteReleased frees them later.
 */
#include "engine/render/GLTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

GLTextureCache::GLTextureCache() {
    live_.push_back(this);
    Texture::onGpuRelease = &GLTextureCache::OnTextureGone;
}

GLTextureCache::~GLTextureCache() {
    DeleteReleased();
    for (auto& [texture, name] : names_) {
        glDeleteTextures(1, &name);
        // Another cache may have put its own handle on the texture since; that one is left alone.
        if (texture->gpuHandle == name) {
            texture->gpuHandle = 0;
            texture->gpuVersion = 0;
        }
    }
    std::erase(live_, this);
    // The last cache to go removes the hook.
    if (live_.empty()) Texture::onGpuRelease = nullptr;
}

void GLTextureCache::OnTextureGone(const Texture& texture) {
    // Nothing is deleted in GL here, because the contexts of these caches need not be current when
    // a texture dies.
    for (GLTextureCache* cache : live_) {
        auto it = cache->names_.find(&texture);
        if (it == cache->names_.end()) continue;
        cache->released_.push_back(it->second);
        cache->names_.erase(it);
    }
}

void GLTextureCache::DeleteReleased() {
    if (released_.empty()) return;
    glDeleteTextures(static_cast<GLsizei>(released_.size()), released_.data());
    released_.clear();
}

void GLTextureCache::Bind(const Texture& texture) {
    auto it = names_.find(&texture);
    if (it == names_.end()) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        it = names_.emplace(&texture, name).first;
    }
    // The handle differs when the texture was assigned from another one or drawn through another cache.
    if (texture.gpuHandle != it->second) {
        texture.gpuHandle = it->second;
        // Forgets the recorded upload, since it went to a different GL texture than this cache's.
        texture.gpuVersion = 0;
    }
    glBindTexture(GL_TEXTURE_2D, it->second);
    // The texture is already bound, so an unchanged one costs no upload.
    if (texture.gpuVersion == texture.version()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels());
    texture.gpuVersion = texture.version();
}

}  // namespace engine
