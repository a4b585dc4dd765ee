#pragma once
// What the UI toolkit hands to the renderer each frame: triangles in window pixels (origin top left),
// batched by texture, clip rectangle and grey-out.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex2D {
    Vector2 pos;    // window pixels, origin top left
    Vector2 uv;     // 0..1, v down
    uint32_t rgba;  // premultiplied by nothing: straight alpha, r in the low byte
};

struct DrawBatch2D {
    const Texture* texture = nullptr;  // none: untextured (colour only)
    bool clip = false;
    Rect clipRect;              // window pixels, origin top left
    bool grey = false;          // draw in grey scale
    bool alphaTexture = false;  // texture is a coverage mask (glyph atlas): colour × texture alpha
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList2D {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Starts a new batch unless the state equals the current one.
    void SetState(const Texture* texture, bool alphaTexture, bool clip, Rect clipRect, bool grey);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const Vector2 p[4], const Vector2 uv[4], uint32_t rgba);
    void AddQuad(Rect r, Rect uvRect, uint32_t rgba);
    // A triangle fan around p[0] (radial fills).
    void AddFan(const Vertex2D* v, int count);

    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch2D> batches;
};

}  // namespace engine
