#pragma once
// Draws a DrawList2D over what a render target already holds: coloured and textured triangles with
// straight alpha, clip rectangles (scissor), grey-out (luminance) and coverage-mask textures whose
// coverage is the texture's alpha channel (glyph atlases: the vertex colour × texture alpha).
// Needs a current GL 3.3 core context; create, use and destroy it while its context is current.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GLTextureCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Renderer2D {
public:
    static std::unique_ptr<Renderer2D> Create(std::string* error = nullptr);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    // `size` is the list's coordinate space (the window, origin top left), stretched over the whole
    // target: on a high-DPI drawable the same list comes out sharper, not smaller.
    void Render(const DrawList2D& list, const RenderTarget& target, Vector2 size);
    void Render(const DrawList2D& list, const RenderTarget& target) {
        Render(list, target, {static_cast<float>(target.width), static_cast<float>(target.height)});
    }
    int drawCalls() const { return drawCalls_; }
    const GLTextureCache& textures() const { return textures_; }

private:
    Renderer2D() = default;
    // False (and one warning) for a list whose indices point past its vertices or batches past its indices.
    bool Valid(const DrawList2D& list);

    std::unique_ptr<ShaderProgram> shader_;
    uint32_t vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    GLTextureCache textures_;
    int drawCalls_ = 0;
    bool warnedInvalid_ = false;
};

}  // namespace engine
