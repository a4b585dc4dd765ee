/*
 * Tracks enabled renderers and resolves what each is drawn with: colour and lighting are looked up
 * in the shared material at every call, so later changes to the material show up by themselves.
 */
#include "engine/scene3d/MeshRenderer.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

const std::vector<MeshRenderer*>& MeshRenderer::active() {
    return EnabledList<MeshRenderer>::items();
}

void MeshRenderer::OnEnable() {
    EnabledList<MeshRenderer>::Add(this, listed_);
}
void MeshRenderer::OnDisable() {
    EnabledList<MeshRenderer>::Remove(listed_);
}

Color MeshRenderer::color() const {
    if (ownColor_) return color_;
    const Material* m = sharedMaterial();
    return m ? m->color() : Color::white();
}

bool MeshRenderer::unlit() const {
    const Material* m = sharedMaterial();
    return m && m->unlit();
}

void MeshRenderer::Serialize(Archive& a) {
    a("mesh", mesh_);
    a("material", material_);
    if (a.reading()) {
        // A missing key leaves ownColor_ untouched, so the material's colour can still show
        // through.
        if (a.node().contains("color")) {
            a("color", color_);
            ownColor_ = true;
        }
        // The number comes from data and may name no primitive; Box replaces it after the error is
        // logged.
        if (mesh_ >= PrimitiveMesh::Count) {
            Log::ErrorOnce(a.context().source(), ": ", a.where(), ".mesh: no primitive numbered ",
                           static_cast<int>(mesh_));
            mesh_ = PrimitiveMesh::Box;
        }
    } else if (ownColor_) {
        // Written only when set, or loading would turn the material's colour into an own one.
        a("color", color_);
    }
}

}  // namespace engine
