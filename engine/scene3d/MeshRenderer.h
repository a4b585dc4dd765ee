#pragma once
// Draws a unit primitive (box, sphere, capsule, cylinder, quad; see RenderScene.h) through its object's
// transform. The colour is the renderer's own when set, else its material's, else white.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/render/RenderScene.h"
#include "engine/scene3d/Material.h"

namespace engine {

class MeshRenderer : public Component {
    ENGINE_COMPONENT(MeshRenderer)
public:
    // Numbers in templates: Box 0, Sphere 1, Capsule 2, Cylinder 3, Quad 4.
    PrimitiveMesh mesh() const { return mesh_; }
    void setMesh(PrimitiveMesh m) { mesh_ = m; }
    // None once destroyed.
    Material* sharedMaterial() const { return engine::IsAlive(material_.get()) ? material_.get() : nullptr; }
    void setSharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    Color color() const;
    void setColor(Color c) {
        color_ = c;
        ownColor_ = true;
    }
    void ClearColor() { ownColor_ = false; }
    bool unlit() const;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& active();

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    friend class RenderInterpolation;

    PrimitiveMesh mesh_ = PrimitiveMesh::Box;
    std::shared_ptr<Material> material_;
    Color color_ = Color::white();
    bool ownColor_ = false;
    EnabledList<MeshRenderer>::Place listed_;
    // Where it stood before the step numbered stepStamp_ (drawing between steps).
    Matrix4x4 stepStartWorld_;
    uint64_t stepStamp_ = 0;
};

}  // namespace engine
