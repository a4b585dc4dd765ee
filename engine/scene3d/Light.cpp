/*
 * Keeps the list of enabled lights in step with the enable and disable calls, and stores each
 * light's colour and intensity.
 */
#include "engine/scene3d/Light.h"

#include <algorithm>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light);

namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

const std::vector<Light*>& Light::active() {
    return Enabled();
}

void Light::OnEnable() {
    Enabled().push_back(this);
}
void Light::OnDisable() {
    std::erase(Enabled(), this);
}

void Light::Serialize(Archive& a) {
    a("color", color_);
    a("intensity", intensity_);
    // A loaded intensity goes through the setter, so a stored -2 becomes 0.
    if (a.reading()) setIntensity(intensity_);
}

}  // namespace engine
