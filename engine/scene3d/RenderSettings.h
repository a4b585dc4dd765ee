#pragma once
// Scene-wide look: the sky material, linear distance fog and the ambient light. Values persist across
// scene loads; a scene sets its own with a SceneRenderSettings component.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene3d/Material.h"

namespace engine {

// Numbers in templates: Linear 1.
enum class FogMode { Linear = 1 };

struct RenderSettingsState {
    std::shared_ptr<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0.0f, fogEndDistance = 300.0f;
    Color ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
};

class RenderSettings {
public:
    // The sky: its _TopColor and _HorizonColor. Starts as DefaultSkybox(); none shows the camera's
    // background colour instead.
    static const std::shared_ptr<Material>& skybox();
    static void setSkybox(std::shared_ptr<Material> m) { state().skybox = std::move(m); }
    static bool fog() { return state().fog; }
    static void setFog(bool on) { state().fog = on; }
    static Color fogColor() { return state().fogColor; }
    static void setFogColor(Color c) { state().fogColor = c; }
    static void setFogMode(FogMode m) { state().fogMode = m; }
    static float fogStartDistance() { return state().fogStartDistance; }
    static void setFogStartDistance(float d) { state().fogStartDistance = d; }
    static float fogEndDistance() { return state().fogEndDistance; }
    static void setFogEndDistance(float d) { state().fogEndDistance = d; }
    static Color ambientLight() { return state().ambientLight; }
    static void setAmbientLight(Color c) { state().ambientLight = c; }

    // A new sky material in the default blues.
    static std::shared_ptr<Material> DefaultSkybox();
    // Back to the start-up values.
    static void Reset();

private:
    static RenderSettingsState& state();
};

}  // namespace engine
