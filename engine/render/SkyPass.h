#pragma once
// The sky behind everything: a vertical gradient from the horizon colour (at and below the horizon) to the
// top colour overhead, worked out per pixel from the view direction.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/CameraMatrices.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    static std::unique_ptr<SkyPass> Create(std::string* error = nullptr);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Fills the pixels that no opaque surface covered (depth still at the far plane); writes no depth.
    void Draw(const RenderScene& scene, const CameraMatrices& camera) const;

private:
    SkyPass(std::unique_ptr<ShaderProgram> shader, uint32_t vao) : shader_(std::move(shader)), vao_(vao) {}
    std::unique_ptr<ShaderProgram> shader_;
    uint32_t vao_;
};

}  // namespace engine
