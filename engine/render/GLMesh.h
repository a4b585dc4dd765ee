#pragma once
// A mesh in GL buffers: a vertex array with position (location 0) and normal (location 1), and indices.
#include <cstdint>

#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {

class GLMesh {
public:
    explicit GLMesh(const MeshData& data);
    ~GLMesh();
    GLMesh(const GLMesh&) = delete;
    GLMesh& operator=(const GLMesh&) = delete;

    // Binds the vertex array, so that per-instance attributes can be pointed at a buffer before drawing.
    void Bind() const;
    void DrawInstanced(int instanceCount) const;

private:
    uint32_t vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int indexCount_ = 0;
};

}  // namespace engine
