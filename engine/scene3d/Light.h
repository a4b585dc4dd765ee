#pragma once
// A directional light shining along its transform's +Z.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = i < 0 ? 0 : i; }

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& active();

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    EnabledList<Light>::Place listed_;
};

}  // namespace engine
