/*
 * Takes a snapshot of the live components into the RenderScene for one frame. Order matters: poses
 * are synced first, the old contents are cleared, and the camera is gathered before the frustum is
 * built, because the matrices come from the camera fields just written to the scene. Renderers are
 * then placed, tested against that frustum and appended, followed by the particles.
 */
#include "engine/scene3d/GatherRenderScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/CameraMatrices.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderInterpolation.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/Screen.h"

namespace engine {

namespace {
void GatherCamera(RenderScene& scene) {
    Camera* cam = Camera::main();
    if (!cam && !Camera::allCameras().empty()) cam = Camera::allCameras().front();
    if (!cam) return;
    scene.cameraPosition = cam->transform()->position();
    scene.cameraRotation = cam->transform()->rotation();
    // RenderInterpolation remembers only the pose of Camera::main(). If the main camera is
    // disabled during a step, that pose is still held, and blending the fallback camera with it
    // would draw from a point between two unrelated cameras.
    if (cam == Camera::main()) RenderInterpolation::CameraPose(scene.cameraPosition, scene.cameraRotation);
    scene.fieldOfView = cam->fieldOfView();
    scene.nearClip = cam->nearClipPlane();
    scene.farClip = cam->farClipPlane();
    scene.clearColor = cam->backgroundColor();
    const Material* sky = RenderSettings::skybox().get();
    scene.skyEnabled = cam->clearFlags() == CameraClearFlags::Skybox && IsAlive(sky);
    if (scene.skyEnabled) {
        // A sky material lacking one of these colours yields black here, not the default sky's
        // blue.
        scene.skyTop = sky->GetColor(Material::kTopColor);
        scene.skyHorizon = sky->GetColor(Material::kHorizonColor);
    }
}

void GatherLight(RenderScene& scene) {
    if (Light::active().empty()) {
        // Zero intensity stands for "no light"; direction and colour stay as Clear() left them.
        scene.lightIntensity = 0.0f;
        return;
    }
    const Light* light = Light::active().front();
    scene.lightDirection = light->transform()->forward();
    scene.lightColor = light->color();
    scene.lightIntensity = light->intensity();
}
}  // namespace

void GatherRenderScene(RenderScene& scene) {
    // Characters animated without being drawn get their bones now.
    Animator::SyncAllPoses();
    scene.Clear();
    GatherCamera(scene);
    GatherLight(scene);
    scene.ambient = RenderSettings::ambientLight();
    scene.fog = RenderSettings::fog();
    scene.fogColor = RenderSettings::fogColor();
    scene.fogStart = RenderSettings::fogStartDistance();
    scene.fogEnd = RenderSettings::fogEndDistance();

    // Renderers wholly outside the camera's view are left out; with no screen size yet nothing is.
    const float aspect =
        Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 0;
    const ViewFrustum view(CameraMatrices::From(scene, aspect));
    for (const MeshRenderer* r : MeshRenderer::active()) {
        // The blended matrix serves both the visibility test and the instance, so culling judges
        // the place that is drawn. At fraction 0.25 a renderer that moved from x = 0 to x = 4 is
        // tested and drawn at x = 1.
        const Matrix4x4 localToWorld = RenderInterpolation::WorldOf(*r, r->transform()->localToWorldMatrix());
        if (aspect > 0 && !view.MayShow(localToWorld, r->mesh())) continue;
        scene.instances.push_back(RenderInstance{localToWorld, r->color(), r->mesh(), r->unlit()});
    }

    // Particles are appended without a frustum test, unlike the renderers above.
    for (const ParticleSystem* ps : ParticleSystem::active())
        for (const Particle& p : ps->particles())
            scene.particles.push_back(
                RenderParticle{ps->WorldPosition(p), ps->CurrentSize(p), ps->CurrentColor(p)});
}

}  // namespace engine
