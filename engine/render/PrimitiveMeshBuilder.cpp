/*
 * Generates the vertices and indices of the primitive meshes and picks the level of detail for the
 * round ones. Build chooses a generator by kind; the generators append vertices with Push and join
 * them through AddQuad and AddTriangle, which settle the winding from the vertex normals. A
 * generator can therefore list corners in either direction, but its normals must point outward and
 * its vertices must be pushed before the triangles that use them.
 */
#include "engine/render/PrimitiveMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Used by the cylinder, for its side and both caps.
constexpr int kSlices = 24;
// Per level of detail; stacks even, so that the capsule splits at a ring.
constexpr int kRoundSlices[PrimitiveMeshBuilder::kDetailLevels] = {24, 12, 8};
constexpr int kRoundStacks[PrimitiveMeshBuilder::kDetailLevels] = {16, 8, 6};

// Returns the new vertex's index. Indices have 16 bits, so a mesh may hold 65536 vertices; the
// largest here, the finest capsule, has 18 rings of 25, or 450.
uint16_t Push(MeshData& m, Vector3 p, Vector3 n) {
    m.vertices.push_back({p, n});
    return static_cast<uint16_t>(m.vertices.size() - 1);
}

}  // namespace

// Detail is clamped, and it matters only for the sphere and the capsule. Count and values outside
// the enum end up as a quad.
MeshData PrimitiveMeshBuilder::Build(PrimitiveMesh kind, int detail) {
    detail = std::clamp(detail, 0, kDetailLevels - 1);
    switch (kind) {
        case PrimitiveMesh::Box:
            return Box();
        case PrimitiveMesh::Sphere:
            return Capsule(0.0f, kRoundSlices[detail], kRoundStacks[detail]);
        case PrimitiveMesh::Capsule:
            return Capsule(0.5f, kRoundSlices[detail], kRoundStacks[detail]);
        case PrimitiveMesh::Cylinder:
            return Cylinder();
        case PrimitiveMesh::Quad:
        case PrimitiveMesh::Count:
            break;
    }
    return Quad();
}

int PrimitiveMeshBuilder::DetailFor(float radiusPixels) {
    // A facet spanning the angle a lies r·(1 - cos(a/2)) inside the circle at its middle; the slices
    // span the larger angle.
    int detail = 0;
    // The error grows as slices get fewer, so the last level that passes is the coarsest. At a
    // radius of 10 pixels, 12 slices are off by 0.34 and 8 by 0.76, giving level 1; at 6 pixels, 8
    // slices are off by 0.46, giving level 2.
    for (int d = 1; d < kDetailLevels; ++d)
        if (radiusPixels * (1.0f - std::cos(Mathf::PI / static_cast<float>(kRoundSlices[d]))) <= 0.5f)
            detail = d;
    return detail;
}

// These numbers repeat the sizes built into the generators and must change with them. The
// capsule's 1.0 is its 0.5 radius plus the 0.5 halfGap that Build passes.
Vector3 PrimitiveMeshBuilder::HalfExtents(PrimitiveMesh kind) {
    switch (kind) {
        case PrimitiveMesh::Box:
        case PrimitiveMesh::Sphere:
            return {0.5f, 0.5f, 0.5f};
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder:
            return {0.5f, 1.0f, 0.5f};
        case PrimitiveMesh::Quad:
        case PrimitiveMesh::Count:
            break;
    }
    return {0.5f, 0.5f, 0.0f};
}

void PrimitiveMeshBuilder::AddTriangle(MeshData& m, uint16_t a, uint16_t b, uint16_t c) {
    const MeshVertex &va = m.vertices[a], &vb = m.vertices[b], &vc = m.vertices[c];
    Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    if (face.sqrMagnitude() < 1e-12f) return;
    // A face pointing against its normals gets two corners exchanged. In Quad, a, b, c gives +Z
    // while the normal is -Z, so a, c, b is stored.
    if (Vector3::Dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners go around the edge, since the split runs along a to c. At a sphere's pole two of them
// coincide and just one triangle remains.
void PrimitiveMeshBuilder::AddQuad(MeshData& m, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

MeshData PrimitiveMeshBuilder::Box() {
    MeshData m;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // Each face has four vertices of its own, 24 in all, so that normals stay flat at the
            // edges. For axis 0 and sign -1 the centre is (-0.5, 0, 0), with u along Y and v along
            // Z.
            Vector3 n, u, v;
            n[axis] = sign;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            Vector3 c = n * 0.5f;
            uint16_t a = Push(m, c - u - v, n), b = Push(m, c + u - v, n), cc = Push(m, c + u + v, n),
                     d = Push(m, c - u + v, n);
            AddQuad(m, a, b, cc, d);
        }
    return m;
}

MeshData PrimitiveMeshBuilder::Quad() {
    MeshData m;
    Vector3 n = Vector3::back();
    uint16_t a = Push(m, {-0.5f, -0.5f, 0}, n), b = Push(m, {0.5f, -0.5f, 0}, n),
             c = Push(m, {0.5f, 0.5f, 0}, n), d = Push(m, {-0.5f, 0.5f, 0}, n);
    AddQuad(m, a, b, c, d);
    return m;
}

MeshData PrimitiveMeshBuilder::Capsule(float halfGap, int slices, int stacks) {
    MeshData m;
    const float r = 0.5f;
    // Rings from the top pole down; the equator ring appears twice when the halves are apart.
    std::vector<std::pair<float, float>> rings;  // (polar angle, y offset)
    for (int s = 0; s <= stacks; ++s) {
        float phi = Mathf::PI * static_cast<float>(s) / static_cast<float>(stacks);
        // With 6 stacks and a gap, rings 0 to 3 move up and 3 to 6 move down, 8 in all; the two
        // equator rings bound the straight side. Without a gap the equator is added once, giving
        // 7.
        if (s < stacks / 2 || (s == stacks / 2 && halfGap > 0)) rings.emplace_back(phi, halfGap);
        if (s >= stacks / 2) rings.emplace_back(phi, -halfGap);
    }
    for (auto [phi, offset] : rings)
        for (int i = 0; i <= slices; ++i) {
            float theta = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(slices);
            Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            Push(m, n * r + Vector3(0, offset, 0), n);
        }
    // The last vertex of a ring repeats the first, so quads need no wrap-around. With 8 slices a
    // row is 9 long, and ring 2, slice 3 is vertex 21.
    const int row = slices + 1;
    for (int k = 0; k + 1 < static_cast<int>(rings.size()); ++k)
        for (int i = 0; i < slices; ++i) {
            auto at = [&](int ring, int slice) { return static_cast<uint16_t>(ring * row + slice); };
            AddQuad(m, at(k, i), at(k, i + 1), at(k + 1, i + 1), at(k + 1, i));
        }
    return m;
}

MeshData PrimitiveMeshBuilder::Cylinder() {
    MeshData m;
    const float r = 0.5f, h = 1.0f;
    for (int i = 0; i <= kSlices; ++i) {
        float theta = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kSlices);
        Vector3 n{std::cos(theta), 0, std::sin(theta)};
        Push(m, n * r + Vector3(0, h, 0), n);
        Push(m, n * r - Vector3(0, h, 0), n);
    }
    for (int i = 0; i < kSlices; ++i) {
        // Side vertices alternate top and bottom: slice 3 uses 6 and 7, and its neighbours are 8
        // and 9.
        auto top = static_cast<uint16_t>(2 * i), bottom = static_cast<uint16_t>(2 * i + 1);
        AddQuad(m, top, static_cast<uint16_t>(top + 2), static_cast<uint16_t>(bottom + 2), bottom);
    }
    // The caps repeat the rim because their normals point along Y, not outward. The first centre
    // is vertex 50 and its rim starts at 51.
    for (float sign : {1.0f, -1.0f}) {
        Vector3 n{0, sign, 0};
        uint16_t centre = Push(m, n * h, n);
        uint16_t first = static_cast<uint16_t>(m.vertices.size());
        for (int i = 0; i <= kSlices; ++i) {
            float theta = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kSlices);
            Push(m, {r * std::cos(theta), sign * h, r * std::sin(theta)}, n);
        }
        for (int i = 0; i < kSlices; ++i)
            AddTriangle(m, centre, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1));
    }
    return m;
}

}  // namespace engine
