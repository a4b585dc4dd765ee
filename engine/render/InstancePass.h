#pragma once
// Draws a RenderScene's instances: lit (wrapped Lambert + hemispheric ambient) or unlit, fogged,
// instanced with one draw call per mesh kind and level of detail (round meshes are tessellated by their
// size on screen), one more where the opaque run is flushed halfway. Opaque instances go front to back (so
// that hidden pixels are rejected before shading), translucent ones (alpha < 1) back to front within their
// mesh kind; mirrored instances (negative determinant) get a call of their own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CameraMatrices.h"
#include "engine/render/GLMesh.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class InstancePass {
public:
    static std::unique_ptr<InstancePass> Create(std::string* error = nullptr);
    ~InstancePass();
    InstancePass(const InstancePass&) = delete;
    InstancePass& operator=(const InstancePass&) = delete;

    // Sorts the scene's instances into per-mesh batches and uploads them; then draw the two halves.
    // viewportHeight (pixels) sets the tessellation of round meshes.
    void Prepare(const RenderScene& scene, const CameraMatrices& camera, int viewportHeight);
    void DrawOpaque();
    void DrawTranslucent();
    // Calls made since the last Prepare.
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuInstance {
        float model[16];
        float color[4];
        float unlit;
    };
    static constexpr int kMeshes =
        static_cast<int>(PrimitiveMesh::Count) * PrimitiveMeshBuilder::kDetailLevels;
    static constexpr int kBuckets = kMeshes * 4;  // × mirrored × translucent
    // mesh is the kind's slot for its level of detail.
    static int MeshSlot(PrimitiveMesh kind, int detail) {
        return static_cast<int>(kind) * PrimitiveMeshBuilder::kDetailLevels + detail;
    }
    static int BucketOf(int mesh, bool mirrored, bool translucent) {
        return (mesh * 2 + (mirrored ? 1 : 0)) * 2 + (translucent ? 1 : 0);
    }

    struct SortKey {
        int bucket;
        float depth;  // along the view; negated for translucent buckets, so that ascending order suits both
        uint32_t index;
    };
    // Fewer opaque instances than this are not worth a second batch of work for the rasteriser.
    static constexpr uint32_t kSplitOpaqueFrom = 64;
    InstancePass() = default;
    // Instances [begin, begin + count) of the bucket's run.
    void DrawRange(int bucket, uint32_t begin, uint32_t count);

    std::unique_ptr<ShaderProgram> shader_;
    std::array<std::unique_ptr<GLMesh>, kMeshes> meshes_;
    uint32_t instanceBuffer_ = 0;
    std::vector<GpuInstance> staging_;
    std::vector<SortKey> order_;
    size_t bufferCapacity_ = 0;  // bytes allocated for instanceBuffer_
    std::array<uint32_t, kBuckets> first_{}, count_{};
    int drawCalls_ = 0;
    bool warnedBadMesh_ = false;
};

}  // namespace engine
