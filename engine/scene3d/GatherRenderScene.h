#pragma once
// Fills the plain RenderScene of one frame from the scene: the main camera (else the first enabled one),
// the first enabled light, RenderSettings (sky colours from the sky material, fog, ambient), every enabled
// MeshRenderer on an active object and the live particles of every enabled ParticleSystem. Reuses the
// scene's lists, so once they have grown to the scene's size it allocates nothing.
#include "engine/render/RenderScene.h"

namespace engine {

void GatherRenderScene(RenderScene& scene);

}  // namespace engine
