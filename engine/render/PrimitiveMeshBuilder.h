#pragma once
// Geometry of the primitive meshes, sized like the usual engine primitives: box 1×1×1, sphere of
// diameter 1, capsule and cylinder 2 high and 1 across along Y, quad 1×1 in the XY plane facing -Z.
// All centred on the origin. Triangles wind so that (b - a) × (c - a) points along the outward normal.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderScene.h"

namespace engine {

struct MeshVertex {
    Vector3 position, normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

class PrimitiveMeshBuilder {
public:
    // Round meshes (sphere, capsule) come in levels of detail, finest first; the others have one.
    static constexpr int kDetailLevels = 3;
    static bool IsRound(PrimitiveMesh kind) {
        return kind == PrimitiveMesh::Sphere || kind == PrimitiveMesh::Capsule;
    }
    static MeshData Build(PrimitiveMesh kind, int detail = 0);
    // The coarsest level whose outline stays within half a pixel of the true one for a round mesh whose
    // radius covers radiusPixels on screen.
    static int DetailFor(float radiusPixels);
    // Half the size of the mesh's axis-aligned bounds (its centre is the origin).
    static Vector3 HalfExtents(PrimitiveMesh kind);

private:
    static MeshData Box();
    static MeshData Quad();
    // A sphere whose upper and lower halves are moved apart by halfGap along Y: 0 gives a sphere,
    // 0.5 the capsule.
    static MeshData Capsule(float halfGap, int slices, int stacks);
    static MeshData Cylinder();
    // Triangles are wound to face along their vertex normals; slivers (at the sphere poles) are skipped.
    static void AddQuad(MeshData& m, uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    static void AddTriangle(MeshData& m, uint16_t a, uint16_t b, uint16_t c);
};

}  // namespace engine
