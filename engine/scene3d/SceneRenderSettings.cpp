/*
 * Stores one scene's look as component data and copies it over the global settings, field by
 * field, when applied. Later changes to the globals do not flow back into the component.
 */
#include "engine/scene3d/SceneRenderSettings.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SceneRenderSettings);

void SceneRenderSettings::Apply() const {
    // A null sky in RenderSettings would mean the camera's background colour, so an unset one is
    // replaced by a new default material here.
    RenderSettings::setSkybox(values_.skybox ? values_.skybox : RenderSettings::DefaultSkybox());
    RenderSettings::setFog(values_.fog);
    RenderSettings::setFogColor(values_.fogColor);
    RenderSettings::setFogMode(values_.fogMode);
    RenderSettings::setFogStartDistance(values_.fogStartDistance);
    RenderSettings::setFogEndDistance(values_.fogEndDistance);
    RenderSettings::setAmbientLight(values_.ambientLight);
}

void SceneRenderSettings::Serialize(Archive& a) {
    a("skybox", values_.skybox);
    a("fog", values_.fog);
    a("fogColor", values_.fogColor);
    a("fogMode", values_.fogMode);
    a("fogStartDistance", values_.fogStartDistance);
    a("fogEndDistance", values_.fogEndDistance);
    a("ambientLight", values_.ambientLight);
}

}  // namespace engine
