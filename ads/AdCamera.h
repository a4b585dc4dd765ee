#pragma once
// Marks the game camera as the one the ad layer places native ads with.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Ad {

class AdCamera : public engine::Component {
    ENGINE_COMPONENT(AdCamera)
public:
    void Awake() override;
    void OnDestroy() override;

    // The recorded camera, or null.
    static engine::Camera* FetchMainCamera();
    // A world position as a screen point; unchanged when there is no camera.
    static engine::Vector3 CvtPos2Screen(engine::Vector3 pos);

private:
    static inline AdCamera* _current = nullptr;
    engine::Camera* _camera = nullptr;
};

}  // namespace Ad
