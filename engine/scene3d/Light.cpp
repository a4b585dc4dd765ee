/*
 * Keeps the list of enabled lights current through the enable and disable callbacks; GatherLight
 * draws with its front entry.
 */
#include "engine/scene3d/Light.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light);

const std::vector<Light*>& Light::active() {
    return EnabledList<Light>::items();
}

void Light::OnEnable() {
    EnabledList<Light>::Add(this, listed_);
}
void Light::OnDisable() {
    EnabledList<Light>::Remove(listed_);
}

void Light::Serialize(Archive& a) {
    a("color", color_);
    a("intensity", intensity_);
    // Passes the loaded value through the setter, so a stored -2 becomes 0.
    if (a.reading()) setIntensity(intensity_);
}

}  // namespace engine
