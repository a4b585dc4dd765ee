#pragma once
// Draws a RenderScene's particles as camera-facing soft round quads, instanced, back to front, blended
// over the scene with straight alpha and fogged (at the particle's centre) like the instances.
// A particle's `size` is the quad's width in world units.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/CameraMatrices.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class ParticlePass {
public:
    static std::unique_ptr<ParticlePass> Create(std::string* error = nullptr);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Draw(const RenderScene& scene, const CameraMatrices& camera);
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuParticle {
        float position[3];
        float size;
        float color[4];
    };
    ParticlePass() = default;

    std::unique_ptr<ShaderProgram> shader_;
    uint32_t vao_ = 0, buffer_ = 0;
    std::vector<std::pair<float, uint32_t>> order_;  // (depth, index)
    std::vector<GpuParticle> staging_;
    int drawCalls_ = 0;
};

}  // namespace engine
