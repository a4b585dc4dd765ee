#pragma once
// Draws a RenderScene into a render target: opaque instances, the sky (or the clear colour) where they
// left pixels open, translucent instances, then particles.
// Needs a current GL 3.3 core context; create, use and destroy it while its context is current.
#include <memory>
#include <string>

#include "engine/render/InstancePass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkyPass.h"

namespace engine {

class Renderer3D {
public:
    // Null with *error when a shader does not build.
    static std::unique_ptr<Renderer3D> Create(std::string* error = nullptr);

    // Clears depth of the whole target first, and colour unless the sky is drawn (it covers the rest).
    void Render(const RenderScene& scene, const RenderTarget& target);
    // GL draw calls of the last Render: a few per frame, however many instances.
    int drawCalls() const { return drawCalls_; }

private:
    Renderer3D() = default;
    std::unique_ptr<SkyPass> sky_;
    std::unique_ptr<InstancePass> instances_;
    std::unique_ptr<ParticlePass> particles_;
    int drawCalls_ = 0;
};

}  // namespace engine
