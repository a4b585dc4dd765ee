/*
 * Holds the process-wide look in a single state object that the static accessors share.
 */
#include "engine/scene3d/RenderSettings.h"

#include "engine/core/ProcessState.h"

namespace engine {

RenderSettingsState& RenderSettings::state() {
    // Built on the first call, so other static initialisers can use the settings whatever order
    // they run in.
    static RenderSettingsState s{DefaultSkybox()};
    return s;
}

const std::shared_ptr<Material>& RenderSettings::skybox() {
    return state().skybox;
}

// Makes a new material each time, so edits to an earlier default sky do not survive a Reset().
std::shared_ptr<Material> RenderSettings::DefaultSkybox() {
    auto m = std::make_shared<Material>("Default-Skybox");
    m->SetColor(Material::kTopColor, Color(0.25f, 0.45f, 0.8f, 1.0f));
    m->SetColor(Material::kHorizonColor, Color(0.75f, 0.85f, 0.95f, 1.0f));
    return m;
}

void RenderSettings::Reset() {
    state() = RenderSettingsState{DefaultSkybox()};
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&RenderSettings::Reset);
}  // namespace

}  // namespace engine
