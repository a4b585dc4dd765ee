/*
 * Gathers quads and fans into shared vertex and index arrays, with batches marking which index
 * range is drawn in which state. SetState opens a range at the current end of the indices, and the
 * Add methods append there and lengthen the last batch.
 */
#include "engine/render/DrawList2D.h"

namespace engine {

void DrawList2D::SetState(const Texture* texture, bool alphaTexture, bool clip, Rect clipRect, bool grey) {
    if (!batches.empty()) {
        DrawBatch2D& b = batches.back();
        // The rectangle matters only while clipping, so unclipped states that differ just in
        // clipRect share a batch.
        if (b.texture == texture && b.alphaTexture == alphaTexture && b.clip == clip && b.grey == grey &&
            (!clip || b.clipRect == clipRect))
            return;
        // A batch that received no geometry is overwritten, so state changes without drawing leave
        // no empty batches between drawn ones.
        if (b.indexCount == 0) {
            b = DrawBatch2D{
                texture, clip, clipRect, grey, alphaTexture, static_cast<uint32_t>(indices.size()), 0};
            return;
        }
    }
    batches.push_back(
        DrawBatch2D{texture, clip, clipRect, grey, alphaTexture, static_cast<uint32_t>(indices.size()), 0});
}

void DrawList2D::AddQuad(const Vector2 p[4], const Vector2 uv[4], uint32_t rgba) {
    if (batches.empty()) SetState(nullptr, false, false, {}, false);
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], rgba});
    // Two triangles share the corner 0 to 2 diagonal; with base 4 the indices are 4, 5, 6 and 4,
    // 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    batches.back().indexCount += 6;
}

void DrawList2D::AddQuad(Rect r, Rect uvRect, uint32_t rgba) {
    Vector2 p[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    Vector2 uv[4] = {{uvRect.x, uvRect.y},
                     {uvRect.xMax(), uvRect.y},
                     {uvRect.xMax(), uvRect.yMax()},
                     {uvRect.x, uvRect.yMax()}};
    AddQuad(p, uv, rgba);
}

void DrawList2D::AddFan(const Vertex2D* v, int count) {
    if (count < 3) return;
    if (batches.empty()) SetState(nullptr, false, false, {}, false);
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < count; ++i) vertices.push_back(v[i]);
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
    // Five vertices make three triangles, hence nine indices.
    batches.back().indexCount += static_cast<uint32_t>((count - 2) * 3);
}

}  // namespace engine
