#pragma once
// Moves the game camera when created so that a target width at the height of a target object fills the
// screen's width whatever the screen's aspect ratio: narrower screens move the camera back; wider ones
// keep the scene's place and show more at the sides. A desktop window can be resized, so a later change
// of the screen's size adapts again from the scene's place.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace app {

class ResolutionAdaptive : public engine::Component {
    ENGINE_COMPONENT(ResolutionAdaptive)
public:
    void Awake() override;
    void LateUpdate() override;
    void Serialize(engine::Archive& a) override;

    void Adaptive();
    // Distance at which `_targetWidth` fills a horizontal field of view of `fov_h` degrees.
    float CalculateDistance(float fov_h) const;

    // Scene values (public so that a scene or a test can set them before Awake).
    float _defaultFOV_v = 10;
    float _defaultFOV_h = 8;
    float _targetWidth = 0;
    engine::Ref<engine::Transform> _targetTransform;

private:
    engine::Camera* _camera = nullptr;
    engine::Vector3 _scenePosition;
    int _adaptedWidth = 0, _adaptedHeight = 0;
};

}  // namespace app
