/*
 * Builds the collision shape from a primitive mesh's vertices: a thin box when the scaled outline
 * is flat along some axis, otherwise a convex hull. Changing the mesh or reading it from an
 * archive marks the shape as changed through the base class.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider);

namespace {
constexpr float kHullMargin = 0.01f;
constexpr float kFlatThickness = 0.01f;
}  // namespace

void MeshCollider::setSharedMesh(PrimitiveMesh m) {
    sharedMesh_ = m;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    MeshData mesh = PrimitiveMeshBuilder::Build(sharedMesh_);
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // Starts at the first vertex rather than the origin, so the mesh must have at least one
    // vertex.
    Bounds outline(Vector3::Scale(mesh.vertices.front().position, s), Vector3::zero());
    for (const MeshVertex& v : mesh.vertices) outline.Encapsulate(Vector3::Scale(v.position, s));
    Vector3 size = outline.size();
    if (std::min({size.x, size.y, size.z}) < kFlatThickness) {
        // A flat hull has nothing for the solver to push against.
        Vector3 half = Vector3::Max(size * 0.5f, Vector3::one() * (kFlatThickness * 0.5f));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // For a unit quad the smallest half extent is 0.005, so the margin becomes 0.001 and stays
        // inside the box.
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
        return box;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which recalcLocalAabb does once at the end.
    for (const MeshVertex& v : mesh.vertices) hull->addPoint(ToBt(v.position), false);
    hull->optimizeConvexHull();
    hull->setLocalScaling(ToBt(s));
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

void MeshCollider::Serialize(Archive& a) {
    a("sharedMesh", sharedMesh_);
    a("convex", convex_);
    if (a.reading() && sharedMesh_ >= PrimitiveMesh::Count) {
        Log::Error(a.context().source(), ": ", a.where(), ".sharedMesh: no primitive mesh ",
                   static_cast<int>(sharedMesh_), "; using the box");
        sharedMesh_ = PrimitiveMesh::Box;
    }
    // Comes last because on reading it calls ShapeChanged, which needs a valid mesh.
    Collider::Serialize(a);
}

}  // namespace engine
