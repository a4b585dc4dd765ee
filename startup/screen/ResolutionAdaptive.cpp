#include "startup/screen/ResolutionAdaptive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

namespace app {

ENGINE_REGISTER_COMPONENT(ResolutionAdaptive);

namespace {
float Cot(float degrees) {
    return 1.0f / std::tan(degrees * engine::Mathf::Deg2Rad);
}
}  // namespace

void ResolutionAdaptive::Serialize(engine::Archive& a) {
    a("_defaultFOV_v", _defaultFOV_v);
    a("_defaultFOV_h", _defaultFOV_h);
    a("_targetWidth", _targetWidth);
    a("_targetTransform", _targetTransform);
}

void ResolutionAdaptive::Awake() {
    _camera = gameObject()->GetComponent<engine::Camera>();
    _scenePosition = transform()->localPosition();
    Adaptive();
}

void ResolutionAdaptive::LateUpdate() {
    if (engine::Screen::width() == _adaptedWidth && engine::Screen::height() == _adaptedHeight) return;
    transform()->setLocalPosition(_scenePosition);
    Adaptive();
}

float ResolutionAdaptive::CalculateDistance(float fov_h) const {
    return _targetWidth / 2 * Cot(fov_h / 2);
}

void ResolutionAdaptive::Adaptive() {
    _adaptedWidth = engine::Screen::width();
    _adaptedHeight = engine::Screen::height();
    if (!_camera || !_targetTransform) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float fov = _camera->fieldOfView();
    const float half = _targetWidth / 2;
    const float b = Cot(_defaultFOV_h / 2);
    // The horizontal field of view as aspect × vertical: a linear estimate the scene was tuned with.
    // A screen wider than the design keeps the design's place: the same height of the scene shows, with
    // more of it at the sides, where moving in would cut the building and the platform.
    const float c = Cot(std::min(w / h * fov, _defaultFOV_h) / 2);
    const float d = _targetTransform->position().y - transform()->position().y;
    engine::Vector3 p = transform()->localPosition();
    p.y -= d * c / b - d;
    p.z += half * b - half * c;
    transform()->setLocalPosition(p);
}

}  // namespace app
