/*
 * Uploads a mesh once into static buffers and records its layout in a vertex array, so drawing
 * needs only Bind and then DrawInstanced. Construction, drawing and destruction all need the
 * owning context current.
 */
#include "engine/render/GLMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

GLMesh::GLMesh(const MeshData& data) : indexCount_(static_cast<int>(data.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers this binding, so it must happen while vao_ is bound and stay in
    // place until vao_ is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GLMesh::~GLMesh() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GLMesh::Bind() const {
    glBindVertexArray(vao_);
}

void GLMesh::DrawInstanced(int instanceCount) const {
    // Draws with whatever vertex array is bound, so call Bind first. The null pointer is byte
    // offset 0 in the index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, instanceCount);
}

}  // namespace engine
