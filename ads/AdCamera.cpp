/*
 * Remembers the AdCamera that woke last and hands its engine camera to the ad layer.
 */
#include "ads/AdCamera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"

namespace Ad {

ENGINE_REGISTER_COMPONENT(AdCamera);

void AdCamera::Awake() {
    _camera = gameObject()->GetComponent<engine::Camera>();
    _current = this;
}

void AdCamera::OnDestroy() {
    // When a new camera wakes before the old one is destroyed, _current already names the new one
    // and must survive.
    if (_current == this) _current = nullptr;
}

engine::Camera* AdCamera::FetchMainCamera() {
    return _current ? _current->_camera : nullptr;
}

engine::Vector3 AdCamera::CvtPos2Screen(engine::Vector3 pos) {
    engine::Camera* camera = FetchMainCamera();
    return camera ? camera->WorldToScreenPoint(pos) : pos;
}

}  // namespace Ad
