/*
 * Turns a list of 2D triangles into GL draw calls, one for each batch that is neither empty nor
 * clipped away. Create builds the shader, a vertex array with its two buffers and a 1×1 white
 * texture. Render checks the list, uploads its vertices and indices whole, then walks the batches
 * in order, changing only scissor, texture and two shader switches between them. Blending, scissor
 * and depth writes are reset at the end, but depth testing and face culling stay off for whatever
 * draws next.
 */
#include "engine/render/Renderer2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine {

// Vertex2D packs r in the low byte; read as four bytes that is r, g, b, a only on little-endian machines.
static_assert(std::endian::native == std::endian::little);

namespace {

// uPixelToNdc is 2 / size, so with a width of 800, x = 0 lands on -1 and x = 800 on 1. Subtracting
// y from 1 puts y = 0 at the top.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uPixelToNdc;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x * uPixelToNdc.x - 1.0, 1.0 - aPosition.y * uPixelToNdc.y, 0.0, 1.0);
}
)";

// In coverage mode the texture's rgb is ignored and only its alpha counts. Grey is applied last,
// to the finished colour; its weights add up to 1, so white stays white.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform int uCoverage;
uniform int uGrey;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
    if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = c;
}
)";

}  // namespace

std::unique_ptr<Renderer2D> Renderer2D::Create(std::string* error) {
    std::unique_ptr<Renderer2D> r(new Renderer2D());
    r->shader_ = ShaderProgram::Create("ui", {kVertex}, {kFragment}, error);
    // The destructor runs here with the GL names still 0, which the delete calls ignore.
    if (!r->shader_) return nullptr;
    glGenVertexArrays(1, &r->vao_);
    glGenBuffers(1, &r->vertexBuffer_);
    glGenBuffers(1, &r->indexBuffer_);
    glBindVertexArray(r->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, r->vertexBuffer_);
    // The vertex array records this binding, so Render gets the index buffer back by binding vao_
    // alone. The GL_ARRAY_BUFFER binding is not recorded, which is why Render binds that one again
    // before uploading.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, rgba)));
    glBindVertexArray(0);
    // Untextured batches sample opaque white, so that one shader serves both.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &r->white_);
    glBindTexture(GL_TEXTURE_2D, r->white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return r;
}

Renderer2D::~Renderer2D() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &white_);
}

// One bad index or batch rejects the whole list, since GL would otherwise read outside the
// buffers. The sum is taken in 64 bits because in 32 bits a firstIndex of 4294967295 plus a count
// of 2 would wrap to 1 and pass.
bool Renderer2D::Valid(const DrawList2D& list) {
    const size_t vertexCount = list.vertices.size();
    bool ok =
        std::all_of(list.indices.begin(), list.indices.end(), [&](uint32_t i) { return i < vertexCount; }) &&
        std::all_of(list.batches.begin(), list.batches.end(), [&](const DrawBatch2D& b) {
            return static_cast<uint64_t>(b.firstIndex) + b.indexCount <= list.indices.size();
        });
    if (!ok && !warnedInvalid_)
        Log::Warning(
            "Renderer2D: draw list with indices outside its vertices or batches outside its indices "
            "not drawn");
    warnedInvalid_ = warnedInvalid_ || !ok;
    return ok;
}

void Renderer2D::Render(const DrawList2D& list, const RenderTarget& target, Vector2 size) {
    drawCalls_ = 0;
    // Comes before the early returns, so it also happens on frames that draw nothing.
    textures_.DeleteReleased();
    if (list.indices.empty() || target.width < 1 || target.height < 1 || size.x <= 0 || size.y <= 0) return;
    if (!Valid(list)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of 1 so that an opaque target stays opaque: alpha 0.5 over 1
    // gives 0.5 + 1 × 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    shader_->Use();
    shader_->Set("uPixelToNdc", Vector2(2.0f / size.x, 2.0f / size.y));
    shader_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);

    const float sx = static_cast<float>(target.width) / size.x,
                sy = static_cast<float>(target.height) / size.y;
    for (const DrawBatch2D& b : list.batches) {
        if (b.indexCount == 0) continue;
        if (b.clip) {
            // Pixels whose centres fall inside the rectangle; GL counts scissor rows from the bottom.
            int x0 = static_cast<int>(std::lround(b.clipRect.xMin() * sx));
            int x1 = static_cast<int>(std::lround(b.clipRect.xMax() * sx));
            int y0 = static_cast<int>(std::lround(b.clipRect.yMin() * sy));
            int y1 = static_cast<int>(std::lround(b.clipRect.yMax() * sy));
            // Clamping to the target and skipping empty results keeps negative sizes from
            // glScissor, which rejects them with an error and would leave the previous box in
            // force.
            x0 = std::clamp(x0, 0, target.width), x1 = std::clamp(x1, 0, target.width);
            y0 = std::clamp(y0, 0, target.height), y1 = std::clamp(y1, 0, target.height);
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            // On a target 600 high, rows 100 to 150 from the top become a box starting at 600 -
            // 150 = 450, 50 high.
            glScissor(x0, target.height - y1, x1 - x0, y1 - y0);
        } else {
            // Without this the batch would inherit the clip of the one before it.
            glDisable(GL_SCISSOR_TEST);
        }
        if (b.texture)
            textures_.Bind(*b.texture);
        else
            glBindTexture(GL_TEXTURE_2D, white_);
        shader_->Set("uCoverage", b.texture && b.alphaTexture ? 1 : 0);
        shader_->Set("uGrey", b.grey ? 1 : 0);
        // The last argument is a byte offset into the index buffer: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    // glClear obeys both the scissor box and the depth mask, so leaving either as it was would
    // limit a later clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
