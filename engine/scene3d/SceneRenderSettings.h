#pragma once
// A scene's own render settings: applied to RenderSettings when the component wakes, so that every load
// of the scene starts with its sky and fog whatever an earlier level changed. Without a sky material the
// default sky applies.
#include "engine/core/Component.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {

class SceneRenderSettings : public Component {
    ENGINE_COMPONENT(SceneRenderSettings)
public:
    void Apply() const;

    void Awake() override { Apply(); }
    void Serialize(Archive& a) override;

private:
    RenderSettingsState values_;
};

}  // namespace engine
