#include "engine/scene3d/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

namespace {
// Disabling leaves a hole, closed (in order) when the list is next read: a level's end switches off
// thousands of renderers, and erasing each from the list would cost the list's length every time.
struct EnabledList {
    std::vector<MeshRenderer*> renderers;
    size_t holes = 0;
};
EnabledList& Enabled() {
    static EnabledList list;
    return list;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::active() {
    EnabledList& list = Enabled();
    if (list.holes > 0) {
        size_t kept = 0;
        for (MeshRenderer* r : list.renderers) {
            if (!r) continue;
            r->slot_ = kept;
            list.renderers[kept++] = r;
        }
        list.renderers.resize(kept);
        list.holes = 0;
    }
    return list.renderers;
}

void MeshRenderer::OnEnable() {
    EnabledList& list = Enabled();
    slot_ = list.renderers.size();
    list.renderers.push_back(this);
}
void MeshRenderer::OnDisable() {
    if (slot_ == kNotListed) return;
    EnabledList& list = Enabled();
    list.renderers[slot_] = nullptr;
    slot_ = kNotListed;
    ++list.holes;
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
        if (a.node().contains("color")) {
            a("color", color_);
            ownColor_ = true;
        }
        if (mesh_ >= PrimitiveMesh::Count) {
            Log::ErrorOnce(a.context().source(), ": ", a.where(), ".mesh: no primitive numbered ",
                           static_cast<int>(mesh_));
            mesh_ = PrimitiveMesh::Box;
        }
    } else if (ownColor_) {
        a("color", color_);
    }
}

}  // namespace engine
