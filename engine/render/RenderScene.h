#pragma once
// Plain data describing one 3D frame. Gathered from the scene's cameras, lights, renderers and particles,
// consumed by the GL renderer. Keeping it plain lets the renderer be tested without a scene.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveMesh : uint8_t { Box, Sphere, Capsule, Cylinder, Quad, Count };

struct RenderInstance {
    Matrix4x4 localToWorld;
    Color color;
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool unlit = false;
};

struct RenderParticle {
    Vector3 position;
    float size = 0.1f;
    Color color;
};

struct RenderScene {
    // Camera: world placement, vertical field of view in degrees, clip planes.
    Vector3 cameraPosition;
    Quaternion cameraRotation;
    float fieldOfView = 60.0f, nearClip = 0.3f, farClip = 1000.0f;
    Color clearColor{0.5f, 0.7f, 0.9f, 1};
    // Sky as a vertical gradient behind everything; skyEnabled false clears to clearColor.
    bool skyEnabled = true;
    Color skyTop{0.25f, 0.45f, 0.8f, 1}, skyHorizon{0.75f, 0.85f, 0.95f, 1};
    // Directional light (direction the light travels) and ambient.
    Vector3 lightDirection{0.3f, -1.0f, 0.5f};
    Color lightColor{1, 1, 1, 1};
    float lightIntensity = 1.0f;
    Color ambient{0.4f, 0.4f, 0.45f, 1};
    // Linear fog by distance from the camera.
    bool fog = false;
    Color fogColor{0.7f, 0.8f, 0.9f, 1};
    float fogStart = 0.0f, fogEnd = 300.0f;

    std::vector<RenderInstance> instances;
    std::vector<RenderParticle> particles;

    void Clear() {
        instances.clear();
        particles.clear();
    }
};

}  // namespace engine
