#pragma once
// A collider shaped like one of the primitive meshes (box 1×1×1, sphere of diameter 1, capsule and
// cylinder 2 high and 1 across along Y, quad 1×1 in XY), scaled by the transform. The shape is always the
// convex hull of the mesh's vertices, rounded by a margin of 0.01 (its bounds may reach 0.02 beyond the
// mesh); a mesh without volume (the quad) becomes a box around its outline, 0.01 thick. `convex` is kept for
// templates: every mesh collider is convex here, so it can belong to a moving body.
#include "engine/physics/Collider.h"
#include "engine/render/RenderScene.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    void setSharedMesh(PrimitiveMesh m);

    void Serialize(Archive& a) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    PrimitiveMesh sharedMesh_ = PrimitiveMesh::Box;
    bool convex_ = true;
};

}  // namespace engine
